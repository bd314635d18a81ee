; The voices of the Devor and of the Galacticons.
; The first three arguments are always the pitch at the start, a third of the way in, and at the end.

; Vocal folds. kRasp (0 to 1) makes them unsteady and adds the rattle an octave down that tells a growl from a note.
opcode folds, a, kk
  kPitch, kRasp xin
  kPitch *= wander(0.025, 9) * wander(kRasp * 0.16, 110)
  aRattle = flutter(kRasp * 0.9, kPitch / 2) * wander(kRasp * 0.6, 45)
  xout saw(kPitch) * aRattle
endop

; Further arguments: first vowel, last vowel, size of the throat, rasp, breath, pulses a second, their depth,
; amount of gurgle.
instr Cry
  iFrom, iMiddle, iTo, iVowel, iLastVowel, iSize, iRasp, iBreath, iPulses, iDepth, iGurgle passign 4
  kPitch = arc(iFrom, iMiddle, iTo) * quaver(iDepth * 0.09, iPulses)
  aSource = folds(kPitch, iRasp) + folds(kPitch * 1.27, iRasp) * 0.3 + air(2200 / iSize, 0.5) * iBreath
  aVoice = throat(aSource, linseg:k(iVowel, p3 * 0.8, iLastVowel), iSize * wander(iGurgle * 0.3, 28))
  aVoice += bubbles(27, 520 / iSize) * iGurgle * 0.7 + lowpass(aSource, kPitch * 1.5, 1) * 0.3
  finish drive(aVoice * flutter(iDepth, iPulses) * sustain(p3 * 0.07, p3 * 0.62), 1.6), 0.22, 0.7
endin

; Mandibles. Further arguments: first and last clicks a second.
instr Chitter
  kPitch = arc(p4, p5, p6) * wander(0.12, 20)
  aClicks = butterlp((1 - phasor:a(glide(p7, p8, p3) * wander(0.25, 12))) ^ 7, 2500)
  aShell = metal(kPitch, 1.62, 1.3) + air(kPitch * 2, 4) * 0.8
  finish drive(aShell * aClicks * sustain(0.01, p3 / 2), 2), 0.2, 0.65
endin

; A boss: three throats at once over a shaking chest. Further arguments: widest vowel, size of the throat, rasp,
; breath, amount of gurgle, distance (0 to 1).
instr Roar
  iFrom, iMiddle, iTo, iVowel, iSize, iRasp, iBreath, iGurgle, iDistance passign 4
  kPitch = arc(iFrom, iMiddle, iTo) * quaver(0.025, 6.3)
  kVowel = linseg:k(0.4, p3 * 0.2, iVowel, p3 * 0.25, iVowel * 0.9, p3 * 0.4, 0.1)
  kSize = iSize * wander(0.04 + iGurgle * 0.3, 19)
  aBreath = air(1600, 0.4) * flutter(0.6, kPitch / 2) * iBreath
  aChest = throat(folds(kPitch / 2, iRasp) + aBreath * 0.5, kVowel, kSize * 1.5)
  aThroat = throat(folds(kPitch, iRasp) + aBreath, kVowel, kSize)
  aShriek = throat(folds(kPitch * 2.83, iRasp * 0.6) + aBreath, kVowel, kSize * 0.6) * swell(0.3)
  aVoice = aChest * 0.8 + aThroat + aShriek * 0.55 + bubbles(17, 260) * iGurgle + rumble(110) * 0.35
  aVoice = drive(aVoice * flutter(iRasp * 0.45, 23 * wander(0.3, 4)) * sustain(p3 * 0.08, p3 * 0.55), 2)
  finish echo(lowpass(aVoice, 7000 * 0.15 ^ iDistance, 0.7), 0.23, 0.15 + iDistance * 0.3), 0.3 + iDistance * 0.6, 0.83
endin

; A portal draws breath and pops.
instr Portal
  kPitch = expseg:k(p4, 0.27, p5, 0.1, p6, 1, p6)
  aSuck = (air(kPitch * 2, 6) + metal(kPitch, 0.71, 2) * 0.5) * flutter(0.5, glide(14, 60, 0.27))
  aSuck *= transeg:a(0, 0.26, 2.5, 1, 0.015, 0, 0, 1, 0, 0)
  finish aSuck + sine(kPitch) * strike(0.002, 0.2, 0.28) + thump(p6 / 2, 0.2, 0.28) * 0.7, 0.35, 0.72
endin

; Further arguments: number of calls, warbles a second, their depth, reediness.
instr Birdsong
  iFrom, iMiddle, iTo, iCalls, iWarbles, iDepth, iReed passign 4
  kCall = linseg:k(0, p3 * 0.8, iCalls - 0.0001, 1, iCalls - 0.0001)
  kPhase = frac(kCall)
  kPitch = bpf(kPhase, 0, iFrom, 0.33, iMiddle, 1, iTo) * (1 + int(kCall) * 0.04) * quaver(iDepth, iWarbles)
  aSong = metal(kPitch * wander(iReed * 0.04, 200), 1, 0.25 + iReed * 1.6) + air(kPitch, 12) * 0.15
  finish aSong * interp(sin($M_PI * kPhase ^ 0.7) ^ 2), 0.3, 0.7
endin

opcode screech, a, kk
  kPitch, kRasp xin
  aFolds = folds(kPitch, kRasp * 0.6) + metal(kPitch, 0.31, kRasp * 2) * 0.5
  xout drive(bandpass(aFolds + air(3000, 1) * kRasp * 0.4, 2600, 1.2), 3)
endop

; Further arguments: rasp, pulses a second, their depth, amount of fire.
instr Screech
  iFrom, iMiddle, iTo, iRasp, iPulses, iDepth, iFire passign 4
  aCry = screech(arc(iFrom, iMiddle, iTo) * quaver(iDepth * 0.06, iPulses), iRasp) * flutter(iDepth, iPulses)
  aFire = crackle(180, 3000, 2) * 1.5 + rumble(700) * wander(0.6, 35) * 0.6
  finish lowpass(aCry + aFire * iFire, 8000, 0.7) * sustain(0.03, p3 / 2), 0.25, 0.7
endin

instr BurningFlock
  kPitch = arc(p4, p5, p6)
  aFlock = screech(kPitch * wander(0.2, 5), 0.3) * flutter(0.9, 3.1)
  aFlock += screech(kPitch * 1.3 * wander(0.2, 6), 0.5) * flutter(0.9, 4.7)
  aFlock += screech(kPitch * 0.72 * wander(0.2, 4), 0.8) * flutter(0.9, 3.9)
  aFire = (rumble(arc(300, 2400, 350)) * wander(0.5, 30) + crackle(200, 2800, 2)) * strike(0.2, 3, 0.4)
  finish echo(aFlock * swell(0.2), 0.11, 0.45) * 0.7 + aFire + thump(60, 0.8, 0.55) * 0.7, 0.35, 0.8
endin
