; Human weapons: machined, tonal and dry, with a crisp transient. The first argument is always the pitch.

; Heard more than any other sound, so it is round and brief.
instr Photon
  kPitch = expseg:k(p4 * 2.2, 0.02, p4, 0.11, p4 * 0.35, 1, p4 * 0.35)
  aPew = metal(kPitch, 0.5, glide(1.3, 0.2, 0.07)) * strike(0.002, 0.2)
  finish aPew + air(p4 * 3, 2) * strike(0.001, 0.03) * 0.3 + thump(p4 / 6, 0.07) * 0.25, 0.06, 0.5
endin

instr Zap
  kPitch = glide(p4 * 2, p4 * 0.3, 0.16)
  aZap = bandpass(swarm(kPitch, 0.03), kPitch * 2, 1.5) * flutter(0.5, 75) * strike(0.002, 0.3)
  finish aZap + air(6000, 2) * strike(0.001, 0.03) * 0.25, 0.1, 0.55
endin

instr Rocket
  aJet = air(arc(p4 * 0.5, p4 * 1.6, p4 * 0.7), 1.8) * wander(0.4, 60) + rumble(p4 / 3) * 0.7
  aIgnition = thump(p4 / 12, 0.14) * 0.8 + crackle(300, p4 * 2, 2) * strike(0.002, 0.5) * 0.6
  finish drive(aJet * swell(0.15) + aIgnition, 1.3), 0.15, 0.65
endin

instr Hail
  aShot = air(p4, 1.2) * strike(0.001, 0.06) + metal(p4 / 2, 1.7, 1.5) * strike(0.001, 0.04) * 0.5
  out drive(aShot + thump(150, 0.07) * 0.6, 1.6)
endin

instr Mortar
  aTube = air(glide(p4 * 6, p4 * 3, 0.2), 7) * strike(0.003, 0.4)
  aBlast = rumble(glide(4500, 250, 0.18)) * strike(0.001, 0.4)
  aBreech = metal(p4 * 9, 1.41, 2) * strike(0.001, 0.1, 0.17)
  finish drive(thump(p4, 0.5) + aTube * 0.8 + aBlast, 1.5) + aBreech * 0.12, 0.2, 0.68
endin

; An electric discharge. Further arguments: amount of snap, of buzz and of sparks, attack.
instr Arc
  iPitch, iSnap, iBuzz, iSparks, iAttack passign 4
  aBuzz = butterhp(drive(saw(iPitch * wander(0.25, 45)) * (1 + air(iPitch * 9, 3)), 4), iPitch * 3)
  aBuzz *= port(randomh:k(0.25, 1, 48, 2, 1), 0.001)
  aSnap = (air(3500, 0.7) + metal(glide(iPitch * 30, iPitch * 4, 0.05), 1.37, 2)) * strike(0.001, 0.12)
  aSparks = crackle(260 * wander(0.9, 14), 2200 + iPitch * 8, 2.5) * 1.5
  aOut = aSnap * iSnap + (aBuzz * iBuzz + aSparks * iSparks) * strike(iAttack, p3 * 2)
  finish lowpass(drive(aOut, 1.4), 8500, 0.7), 0.15, 0.6
endin

instr Capacitor
  kPitch = expseg:k(p4 * 2, 0.04, p4 * 7, 0.08, p4 * 1.5, p3, p4 * 0.5)
  aDump = lowpass(swarm(kPitch, 0.02), kPitch * 7, 4) * flutter(0.5, glide(70, 18, p3)) * strike(0.035, p3 * 1.6)
  aSparks = crackle(200, 4000, 2) * strike(0.04, p3)
  finish drive(aDump + thump(p4 / 2, 0.3, 0.035) * 0.7 + aSparks * 0.5, 1.4), 0.2, 0.65
endin

instr Ray
  kPitch = p4 * glide(1.5, 1, 0.04) * quaver(0.008, 31)
  aCore = lowpass(swarm(kPitch, 0.007) + metal(kPitch * 2, 1.5, 1.2) * 0.5, arc(6000, 3500, 1800), 3)
  aSear = air(p4 * 18, 4) * flutter(0.7, 62)
  finish (aCore + aSear * 0.35 + sine(kPitch / 2) * 0.4) * sustain(0.01, 0.14), 0.12, 0.6
endin
