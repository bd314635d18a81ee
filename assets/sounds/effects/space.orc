; The sounds of the void itself, and its weather.

; The constant hum. Its ends cross-fade at equal power over the 0.6 s by which it overlaps itself.
instr Hum
  aDrone = lowpass(swarm(73.42, 0.003) + swarm(110, 0.002) * 0.6, 330 * wander(0.4, 0.3), 1.5)
  aWind = air(620 * wander(0.45, 0.25), 5) * wander(0.6, 0.4) + air(1900 * wander(0.3, 0.2), 14) * 0.25
  aFade = sin(linseg:a(0, 0.6, 1, p3 - 1.2, 1, 0.6, 0) * $M_PI_2)
  out (aDrone * 0.45 + rumble(170) * 0.8 + aWind * 0.25) * aFade
endin

instr Whale
  kPitch = arc(170, 340, 150) * quaver(0.012, 5)
  aCall = throat(lowpass(saw(kPitch), 1200, 1), arc(0.1, 1.6, 0.1), 1.1) + sine(kPitch) * 0.4
  finish echo(aCall * swell(0.3), 0.37, 0.4), 0.9, 0.88
endin

instr Static
  kOpen = port(randomh:k(0, 1, 13, 3) ^ 2, 0.003)
  aVoice = throat(saw(120 * wander(0.3, 6)), randomi:k(0, 4, 9), 1) * sine(430)
  aRadio = air(2300 * wander(0.4, 9), 1.2) * kOpen + aVoice * (1 - kOpen) * 0.5 + crackle(60, 3000, 2) * 0.7
  finish bandpass(drive(aRadio, 2), 1700, 0.8) * sustain(0.15, 1.2), 0.3, 0.75
endin

instr HullGroan
  aCreak = saw(arc(22, 58, 17) * wander(0.2, 7))
  kBend = arc(1, 1.12, 0.85)
  aPlate = bandpass(aCreak, 187 * kBend, 30) + bandpass(aCreak, 431 * kBend, 45) * 2
  aPlate += bandpass(aCreak, 779 * kBend, 50) * 3 + bandpass(aCreak, 1313 * kBend, 60) * 3
  finish aPlate * swell(0.35) * 4, 0.8, 0.86
endin

instr Pulsar
  aTicks = (metal(940, 1.41, 1.5) + air(3200, 3) * 0.5 + sine(147)) * (1 - phasor:a(7)) ^ 14
  finish echo(tone(aTicks, 5000) * swell(0.35), 0.107, 0.35), 0.5, 0.8
endin

instr SolarWind
  kCentre = arc(350, 1100, 300) * wander(0.2, 2)
  finish (air(kCentre, 7) + air(kCentre * 1.7, 12) * 0.5 + rumble(kCentre) * 0.6) * swell(0.4), 0.5, 0.85
endin

instr Sonar
  aPing = (sine(glide(1190, 1170, 0.3)) + air(1175, 50) * 0.35 + sine(2350) * 0.1) * strike(0.004, 0.7)
  finish echo(aPing, 0.46, 0.45), 0.7, 0.87
endin

instr Passing
  aEngine = lowpass(swarm(arc(66, 62, 44), 0.02), arc(150, 520, 120), 2)
  finish (rumble(arc(90, 330, 80)) + aEngine * 0.7) * flutter(0.3, 9) * swell(0.4), 0.4, 0.85
endin

instr Signal
  kPitch = 880 * semitone(int(randomh:k(0, 4, 8, 3)) * 3) * quaver(0.04, 17)
  aCarrier = metal(kPitch, 0.5, 0.7) * flutter(0.8, 8) + air(1800, 2) * 0.12
  finish echo(aCarrier * swell(0.3), 0.19, 0.4), 0.7, 0.85
endin

instr FallingDrone
  kPitch = glide(220, 92, p3)
  aTube = air(kPitch, 40) + air(kPitch * 3, 50) * 0.7 + air(kPitch * 5, 60) * 0.4 + metal(kPitch, 2, 1) * 0.5
  finish aTube * swell(0.25), 0.7, 0.88
endin

; Arguments: attack, brightness, amount of clap, amount of crackle.
instr Thunder
  iAttack, iBright, iClap, iCrackle passign 4
  aRoll = rumble(glide(iBright, 130, p3 * 0.8)) * wander(0.75, 11) * wander(0.5, 3) * strike(iAttack, p3 * 2.2)
  aClap = rumble(glide(7000, 700, 0.5)) * wander(0.8, 55) * (strike(0.003, 0.5) + strike(0.003, 0.8, 0.09))
  aTear = crackle(glide(700, 20, p3 * 0.6), glide(2400, 600, p3), 1.5) * strike(0.03, p3 * 1.2)
  finish drive(echo(aRoll + aClap * iClap + aTear * iCrackle, 0.29, 0.35), 1.2), 0.5, 0.85
endin

; Rushing air with a whistle in it. Arguments: first, middle and last pitch, moment of the peak (0 to 1), body.
instr Whoosh
  iFrom, iMiddle, iTo, iPeak, iBody passign 4
  kCentre = arc(iFrom, iMiddle, iTo)
  aAir = air(kCentre, 2.5) + air(kCentre * 1.5, 25) * 0.5 + rumble(kCentre / 5) * iBody
  finish (aAir + flanger(aAir, a(3 / kCentre), 0.4, 0.05) * 0.5) * swell(iPeak), 0.3, 0.75
endin

; Arguments: lowest chime, chimes a second, moment of the peak (0 to 1), amount of rushing air.
instr Shimmer
  iRoot, iRate, iPeak, iAir passign 4
  aChimes = glitter(iRate, iRoot) + glitter(iRate * 0.73, iRoot) + glitter(iRate * 1.31, iRoot * 2) * 0.5
  aGlass = air(iRoot, 90) + air(iRoot * 1.5, 90) + air(iRoot * 2.245, 90) * 0.6
  aRush = air(expseg:k(900, p3 * iPeak, 5500, p3 * (1 - iPeak), 1800), 1.5)
  finish echo((aChimes + aGlass * 0.3 + aRush * iAir) * swell(iPeak), 0.13, 0.4), 0.7, 0.85
endin
