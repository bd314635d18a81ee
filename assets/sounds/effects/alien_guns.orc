; The Devor's weapons are organs: wet, breathy and unsteady. The first argument is always the pitch.

instr Spit
  aMouth = throat(saw(glide(p4, p4 * 0.35, 0.18)) + air(2500, 0.6) * 0.6, glide(3.8, 0.2, 0.15), 400 / p4)
  finish aMouth * strike(0.008, 0.32) + bubbles(45, p4 * 1.6) * strike(0.02, 0.3) * 0.6, 0.12, 0.55
endin

instr Laser
  kPitch = p4 * glide(2, 1, 0.06) * glide(1, 0.88, p3) * wander(0.03, 30)
  aDrone = drive(swarm(kPitch, 0.02) + metal(kPitch * 1.414, 2.76, 2.5) * 0.7, 2.5)
  aMouth = throat(aDrone, 2.6 + poscil:k(1.2, 9), 0.8)
  finish (aMouth * 0.7 + lowpass(aDrone, 4500, 1) * 0.4) * flutter(0.4, 43) * sustain(0.015, p3 / 4), 0.15, 0.65
endin

; Further argument: last pitch.
instr Wail
  kPitch = glide(p4, p5, p3 * 0.8) * quaver(0.03, 8)
  aVoice = sine(kPitch) * 0.5 + sine(kPitch * 1.06) * 0.3 + air(kPitch * 2, 18) * 0.6
  finish (aVoice + throat(air(1500, 0.5), arc(0.3, 2, 0.3), 0.8) * 0.6) * swell(0.25), 0.55, 0.8
endin

; Further arguments: moment of the peak (0 to 1), amount of falling howl.
instr Flame
  iPitch, iPeak, iHowl passign 4
  aFire = (rumble(arc(iPitch * 0.6, iPitch * 1.6, iPitch * 0.3)) + air(iPitch * 3, 1) * 0.25) * wander(0.6, 38)
  aHowl = air(glide(iPitch * 1.5, iPitch * 0.45, p3), 16) + rumble(140)
  finish drive((aFire + aHowl * iHowl + crackle(110, 3000, 2) * 0.6) * swell(iPeak), 1.5), 0.18, 0.68
endin

instr Gulp
  kPitch = expseg:k(p4 * 1.8, 0.09, p4 * 0.7, 0.1, p4 * 1.9, p3, p4 * 0.5)
  aGullet = lowpass(swarm(kPitch, 0.03), kPitch * 5, 6) * flutter(0.5, 26) * strike(0.03, 1)
  aLaunch = thump(p4 * 0.7, 0.4, 0.12) + air(glide(1400, 400, p3), 2) * strike(0.03, 0.5, 0.12) * 0.5
  finish drive(aGullet + aLaunch * 0.8 + bubbles(22, p4 * 3.5) * strike(0.05, 0.8) * 0.4, 1.4), 0.2, 0.7
endin
