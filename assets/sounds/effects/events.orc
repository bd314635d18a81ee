; Stage announcements, warps and hazards.

; A brass fifth, struck short and then long.
instr Banner
  aChord = swarm(146.83, 0.006) + swarm(220, 0.007) + swarm(293.66, 0.006) + swarm(440, 0.005) * 0.6
  aLips = strike(0.012, 0.3) + strike(0.02, 2.2, 0.19)
  aBrass = lowpass(aChord, 500 + k(aLips) * 4200, 1.2) * aLips
  aDrums = thump(82, 0.3) * 0.7 + thump(58, 0.9, 0.19) + air(6500, 1) * strike(0.003, 1.3, 0.19) * 0.3
  finish drive(aBrass * 0.6 + aDrums * 0.7, 1), 0.4, 0.8
endin

; A cluster of strings that climbs and tightens until the ships arrive, 2 s in.
instr Creep
  kPitch = glide(196, 294, 2.2)
  aCluster = swarm(kPitch, 0.01) + swarm(kPitch * 1.06 * wander(0.01, 5), 0.01) + swarm(kPitch * 1.414, 0.012)
  aCluster = lowpass(aCluster, glide(500, 3600, 2), 2) * flutter(0.5, glide(5, 15, 2))
  aWhine = sine(kPitch * 6 * quaver(0.015, 6)) + sine(kPitch * 6.35) * 0.7
  finish (aCluster * 0.6 + aWhine * 0.15 + rumble(130) * 0.5) * swell(0.67), 0.6, 0.85
endin

instr CrystalRumble
  aCrystal = bell(293.66, 1.2) + bell(440, 1, 0.09) * 0.7 + bell(659.3, 0.9, 0.18) * 0.5
  aGrind = rumble(230) * wander(0.6, 24) + crackle(45, 2600, 40) * 0.25
  finish aCrystal * flutter(0.4, 13) * 0.6 + aGrind * swell(0.2), 0.35, 0.76
endin

instr WarpOut
  kPitch = expseg:k(140, 0.22, 1900, p3, 420)
  aWhine = metal(kPitch, 1.01, glide(3, 0.3, p3)) + swarm(kPitch / 2, 0.02) * 0.5
  aRush = air(kPitch * 2, 1.5) + rumble(kPitch / 3)
  aLaunch = thump(55, 0.8, 0.1) + rumble(glide(6000, 200, 0.6)) * strike(0.004, 0.8, 0.1)
  finish drive((aWhine * 0.45 + aRush * 0.6) * strike(0.15, 2.8) + aLaunch * 0.8, 1.2), 0.35, 0.8
endin

instr WarpIn
  kPitch = glide(2200, 110, 0.6)
  aFall = (air(kPitch * 2, 2.5) + metal(kPitch, 1.01, 1.5) * 0.5) * transeg:a(0, 0.45, 1, 1, 0.5, -4, 0, 1, 0, 0)
  aArrival = thump(52, 0.9, 0.52) + rumble(arc(3000, 1400, 90)) * strike(0.004, 1.1, 0.52)
  finish drive(aFall * 0.7 + aArrival, 1.2), 0.35, 0.8
endin

; The cosmos collapses: it rumbles, turns violent at 10.5 s, draws breath and explodes at 17.5 s.
instr Collapse
  kFury = linseg:k(0, 2, 0.15, 8.3, 0.35, 0.3, 0.7, 6.4, 1, 0.4, 0.1, 0.5, 0, 10, 0)
  aQuake = rumble(110 + kFury ^ 2 * 1100) * wander(0.6, 9) + crackle(10 + kFury ^ 2 * 250, 900, 3) * 0.8
  kPitch = expseg:k(36.7, 10.5, 49, 6.9, 147, 10, 147)
  aStrain = lowpass(swarm(kPitch, 0.02) + swarm(kPitch * 2.83, 0.015), kPitch * 9, 3) * flutter(0.6, 2 + kFury * 11)
  aScream = air(kPitch * 17, 22) * kFury ^ 2
  aShocks = strike(0.01, 2, 10.5) + strike(0.01, 1.2, 12.9) * 0.6 + strike(0.01, 1.2, 14.7) * 0.7 + strike(0.01, 1, 16) * 0.8
  aBlast = rumble(expseg:k(7000, 17.5, 7000, 0.6, 1300, 3, 120)) * wander(0.4, 25) * strike(0.004, 5, 17.5) * 3
  aBlast += thump(42, 3, 17.5) * 1.5 + crackle(120, 1800, 4) * strike(0.2, 4, 17.5)
  aBuild = (aQuake + aStrain * 0.4 + aScream * 0.4) * interp(kFury) + rumble(900) * aShocks
  finish drive(aBuild * 0.55 + aBlast, 1), 0.35, 0.85
endin

; One spirit: a thin voice that drifts about iPitch, and its whisper.
opcode spirit, a, i
  iPitch xin
  kPitch = iPitch * wander(0.03, 0.7) * quaver(0.008, random:i(4.5, 6))
  aSung = throat(lowpass(saw(kPitch), 1800, 0.7), randomi:k(0, 2, 0.6, 3), 0.9) * wander(0.8, 0.9)
  aWhisper = throat(air(2500, 0.4), randomi:k(0, 4, 5, 3), 0.85) + air(6000, 3) * randomi:k(0, 1, 6, 3) ^ 5
  xout aSung * 0.5 + aWhisper * randomi:k(0, 1, 4.5, 3) ^ 2
endop

instr Spirits
  aChoir = spirit(293.66) + spirit(349.23) + spirit(440) + spirit(622.25) * 0.7
  finish echo(aChoir * sustain(2.2, 2.6), 0.31, 0.35), 0.9, 0.88
endin

instr Vortex
  kSpin = quaver(0.45, expseg:k(0.4, p3 * 0.6, 1.7, p3 * 0.4, 0.6))
  aWind = air(480 * kSpin, 3) + air(1250 * kSpin * wander(0.2, 0.5), 14) * 0.45
  aMaw = throat(swarm(49 * wander(0.06, 0.4), 0.03), kSpin * 2 - 1, 1.5)
  aChurn = rumble(190 * kSpin) * wander(0.5, 8) + crackle(25, 1300, 3) * 0.3
  finish drive(aWind * kSpin * 0.6 + aMaw * 0.6 + aChurn, 0.8) * sustain(2, 4.5), 0.4, 0.85
endin
