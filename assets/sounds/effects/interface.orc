; Buttons, windows, notices and rewards: glass, servos and clean tones in the music's key of D.

opcode tick, a, io
  iPitch, iDelay xin
  xout air(iPitch * 2.2, 2) * strike(0.001, 0.02, iDelay) + metal(iPitch, 1.5, 0.6) * strike(0.001, 0.06, iDelay)
endop

; Bells on a list of notes, one every iStep from iStart.
opcode peal, a, Siii
  SNotes, iStart, iStep, iDecay xin
  SNote, SRest split SNotes, " "
  aOut = bell(pitchOf(SNote), iDecay, iStart)
  if strlen(SRest) > 0 then
    aOut += peal(SRest, iStart + iStep, iStep, iDecay)
  endif
  xout aOut
endop

instr Click
  finish tick(1760, 0.002) + sine(glide(620, 300, 0.03)) * strike(0.002, 0.07) * 0.7, 0.05, 0.5
endin

; Two ticks and a slide between them. Arguments: first pitch, second pitch.
instr Switch
  aSlide = air(glide(p4 * 2, p5 * 2, p3 / 2), 4) * swell(0.3)
  finish tick(p4, 0.002) + tick(p5, 0.07) + bell(p5, p3, 0.07) * 0.5 + aSlide * 0.2, 0.12, 0.6
endin

; A servo that runs and latches. Arguments: first pitch, last pitch.
instr Slide
  kPitch = glide(p4, p5, 0.24)
  aServo = air(kPitch * 4, 3) + lowpass(swarm(kPitch / 2, 0.01), kPitch * 4, 3) * 0.4
  aServo *= linseg:a(0, 0.13, 1, 0.09, 0.7, 0.05, 0, 1, 0)
  finish aServo + tick(p5 * 1.5, 0.23) * 0.8 + thump(120, 0.1, 0.23) * 0.3, 0.15, 0.6
endin

; A stepped run of data tones. Arguments: first pitch, semitones a step.
instr Chirp
  kPitch = p4 * semitone(int(linseg:k(0, p3 * 0.55, 5.9, 1, 5.9)) * p5)
  aData = metal(kPitch, 2, 0.9) * flutter(0.7, 10.7 / p3) * sustain(0.005, p3 * 0.55)
  finish echo(aData + air(kPitch * 4, 5) * swell(0.2) * 0.2, 0.06, 0.3), 0.2, 0.65
endin

; A squelch and two tones. Argument: pitch.
instr Radio
  kPitch = p4 * (timeinsts() < 0.07 ? 1 : 1.335)
  aTones = metal(kPitch, 1, 0.9) * (strike(0.004, 0.12, 0.012) + strike(0.004, 0.22, 0.07))
  aSquelch = air(2400, 1.5) * (strike(0.002, 0.06) + strike(0.01, 0.08, 0.14) * 0.4)
  finish bandpass(drive(aTones + aSquelch * 0.5, 1.5), 1400, 0.6), 0.08, 0.5
endin

; Arguments: notes, time between them, their decay, amount of sparkle, amount of warm pad on the first note.
instr Jingle
  SNotes strget p4
  iStep, iDecay, iSparkle, iPad passign 5
  SRoot, SRest split SNotes, " "
  iRoot = pitchOf(SRoot)
  aPad = lowpass(swarm(iRoot / 2, 0.006) + swarm(iRoot * 0.749, 0.006), arc(600, 3500, 900), 1) * swell(0.3)
  aSparkle = (glitter(24, 3951) * 0.6 + air(8000, 2) * 0.2) * swell(0.35)
  finish peal(SNotes, 0, iStep, iDecay) + aSparkle * iSparkle + aPad * iPad, 0.3, 0.72
endin

instr Refusal
  kPitch = (timeinsts() < 0.22 ? 220 : 155.6) * glide(1, 0.97, p3)
  aGate = linseg:a(0, 0.008, 1, 0.16, 0.8, 0.04, 0, 0.02, 0, 0.008, 1, 0.25, 0.7, 0.2, 0, 1, 0)
  finish lowpass(swarm(kPitch, 0.015) + metal(kPitch, 2, 2) * 0.6, glide(2400, 700, p3), 2) * aGate, 0.15, 0.65
endin

opcode coin, a, ii
  iPitch, iDelay xin
  aRing = sine(iPitch) + sine(iPitch * 1.59) * 0.6 + sine(iPitch * 2.31) * 0.4
  xout aRing * strike(0.001, 0.3, iDelay) * 0.5 + air(7000, 1) * strike(0.001, 0.02, iDelay) * 0.5
endop

instr Purchase
  aCoins = coin(2640, 0) + coin(3320, 0.055) * 0.8 + coin(2960, 0.095) * 0.7 + coin(3950, 0.16) * 0.8
  finish aCoins + tick(520, 0.27) + tick(780, 0.31) + thump(130, 0.14, 0.31) * 0.6, 0.15, 0.65
endin

instr Upgrade
  aRatchet = (air(glide(1200, 2600, 0.35), 4) + sine(310) * 0.5) * (1 - phasor:a(glide(16, 30, 0.35))) ^ 6
  aCharge = lowpass(swarm(glide(147, 587, 0.4), 0.01), glide(500, 4000, 0.4), 3)
  aWinding = (aRatchet * 1.3 + aCharge * 0.3) * linseg:a(0.7, 0.36, 1, 0.05, 0, 1, 0)
  finish aWinding + peal("D5 A5 D6 F#6", 0.39, 0.035, 0.9) * 0.7, 0.3, 0.72
endin

; An open fifth breathing in and out. Arguments: pitch bend, moment of the peak (0 to 1).
instr Swell
  kPitch = 146.83 * glide(1, p4, p3)
  aChord = swarm(kPitch, 0.005) + swarm(kPitch * 1.498, 0.006) + swarm(kPitch * 2.996, 0.005) * 0.6
  kOpen = expseg:k(500, p3 * p5, 2600, p3 * (1 - p5), 300)
  finish (lowpass(aChord, kOpen, 1.5) + air(kOpen * 1.5, 2) * 0.3) * swell(p5), 0.5, 0.8
endin

instr TitleImpact
  aShine = peal("D5 A5 D6 E6 A6", 0, 0.012, 2) * 0.22 + air(glide(8000, 4000, p3), 2) * strike(0.005, 1.4) * 0.25
  aBody = lowpass(swarm(73.42, 0.008), glide(2200, 200, 0.8), 1.5) * strike(0.005, 2)
  finish thump(52, 1.3) + rumble(glide(2500, 120, 0.4)) * strike(0.002, 0.8) * 0.7 + aBody * 0.7 + aShine, 0.45, 0.84
endin

; A plop, then a chime. Arguments: pitch of the chime, amount of plop.
instr Pickup
  aPlop = sine(glide(p4 / 5, p4 / 1.5, 0.06)) * strike(0.004, 0.13)
  aChime = bell(p4, 0.14, 0.01) * (1 - p5 * 0.6) + bell(p4 * 1.498, 0.35, 0.065) * 0.8
  finish aPlop * p5 + aChime + air(7500, 3) * strike(0.03, 0.2) * 0.08, 0.18, 0.6
endin
