; Hits and explosions: a transient, a body and a tail. The first argument is always the pitch.

; The commonest sound in battle: mostly noise, so that it neither tires nor sounds like a shot.
instr Sizzle
  aFizz = air(glide(p4 * 1.6, p4 * 0.6, 0.12), 2.2) * wander(0.6, 240) * strike(0.002, 0.2)
  finish aFizz + thump(p4 / 11, 0.08) * 0.5 + crackle(350, p4 * 1.8, 3) * strike(0.01, 0.16) * 0.5, 0.05, 0.5
endin

instr Pierce
  aRing = metal(glide(p4 * 1.4, p4 * 0.8, 0.2), 2.41, glide(3, 0.3, 0.2)) * flutter(0.7, 58) * strike(0.001, 0.35)
  aFizz = (air(glide(6500, 2500, p3), 3) * 0.6 + crackle(600, 4500, 3) * 0.6) * strike(0.004, 0.45)
  finish aRing * 0.7 + aFizz + thump(p4 / 7, 0.1) * 0.5, 0.12, 0.6
endin

instr SpectralThud
  kPitch = glide(p4, p4 * 0.7, p3)
  aHollow = (air(kPitch, 25) + air(kPitch * 2.76, 30) * 0.6 + metal(kPitch, 1.41, 0.8) * 0.6) * strike(0.006, 0.7)
  finish thump(p4 / 4, 0.25) * 0.8 + aHollow + air(p4 * 4, 2) * strike(0.002, 0.12) * 0.3, 0.5, 0.76
endin

instr Bolt
  aCrack = rumble(glide(9000, p4, 0.2)) * wander(0.9, 130) * (strike(0.001, 0.2) + strike(0.001, 0.45, 0.045))
  aZap = metal(glide(p4 * 4, p4 / 4, 0.2) * wander(0.2, 90), 1.73, 4) * strike(0.001, 0.45)
  finish drive(aCrack + aZap * 0.5 + thump(p4 / 9, 0.3) * 0.6, 2), 0.25, 0.7
endin

; Further arguments: brightness, amount of debris, amount of slime.
instr Explosion
  iPitch, iBright, iDebris, iSlime passign 4
  aCrack = air(iBright, 0.6) * strike(0.001, 0.07)
  aFire = rumble(expseg:k(iBright * 1.5, 0.14, iBright / 3.5, p3, iPitch * 2)) * wander(0.55, 32) * strike(0.004, p3 * 1.5)
  aDebris = crackle(glide(420, 25, p3), glide(2400, 1100, p3), 4) * strike(0.06, p3 * 2)
  aSlime = bubbles(34, iPitch * 6) + bubbles(21, iPitch * 11) * 0.6 + air(glide(iPitch * 30, iPitch * 5, 0.3), 6)
  aBlast = drive(aCrack * 0.7 + aFire * 1.2 + thump(iPitch, p3 * 0.7) * 0.8, 1.7)
  finish aBlast + aDebris * iDebris + aSlime * strike(0.02, p3 * 1.2) * iSlime, 0.25, 0.75
endin

instr Crunch
  aGravel = (crackle(glide(1500, 60, p3), p4, 2) * 1.4 + rumble(p4) * wander(0.9, 90) * 0.7) * strike(0.002, 0.5)
  aHull = (metal(196, 2.76, 1.2) + sine(517) * 0.5) * strike(0.001, 0.35)
  finish drive(aGravel + aHull * 0.35 + thump(75, 0.22) * 0.8, 1.6), 0.12, 0.6
endin

instr CrystalPick
  aRing = (sine(p4) + sine(p4 * 1.47) * 0.7 + sine(p4 * 2.56) * 0.5) * strike(0.001, 0.24)
  aChips = crackle(500, 3500, 5) * strike(0.002, 0.2) + air(1400, 1) * strike(0.001, 0.05)
  finish aRing * 0.45 + aChips + thump(170, 0.07) * 0.6, 0.12, 0.55
endin
