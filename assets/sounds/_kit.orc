; The building blocks of every recipe. Sources come out at about the same level whatever their pitch or
; colour, so the factors in a recipe read as its mix. Times are seconds and pitches Hz.

; ---- Envelopes and curves

; Silent for iDelay, rises in iAttack, then loses 60 dB every iDecay.
opcode strike, a, iio
  iAttack, iDecay, iDelay xin
  aRise linseg 0, iDelay + 0.0001, 0, iAttack, 1, 1, 1
  aFall expsega 1, iDelay + iAttack + 0.0001, 1, iDecay * 3, 1e-9, 100, 1e-9
  xout aRise * aFall
endop

; Rises smoothly until the fraction iPeak of the sound's length, then falls to nothing.
opcode swell, a, i
  iPeak xin
  aRise transeg 0, p3 * iPeak, 1.5, 1, p3 * (1 - iPeak), -2.5, 0
  xout aRise
endop

; Rises in iAttack, holds, and falls during the sound's last iRelease.
opcode sustain, a, ii
  iAttack, iRelease xin
  xout transeg:a(0, iAttack, 0, 1, p3 - iAttack - iRelease, 0, 1, iRelease, -2, 0)
endop

opcode glide, k, iii
  iFrom, iTo, iTime xin
  xout expseg:k(iFrom, iTime, iTo, 100, iTo)
endop

; Passes through iMiddle a third of the way along.
opcode arc, k, iii
  iFrom, iMiddle, iTo xin
  xout expseg:k(iFrom, p3 / 3, iMiddle, p3 * 2 / 3, iTo, 100, iTo)
endop

; A factor that wanders at random within 1 +- kDepth.
opcode wander, k, kk
  kDepth, kRate xin
  xout 1 + randomi:k(-kDepth, kDepth, kRate, 3)
endop

; A factor that swings regularly within 1 +- kDepth.
opcode quaver, k, kk
  kDepth, kRate xin
  xout 1 + poscil:k(kDepth, kRate)
endop

; A gain that starts at 1 and dips by kDepth, kRate times a second.
opcode flutter, a, kk
  kDepth, kRate xin
  xout 1 - kDepth * (0.5 - poscil:a(0.5, kRate, -1, 0.25))
endop

; ---- Filters

opcode lowpass, a, akk
  aIn, kCutoff, kQ xin
  xout zdf_2pole(aIn, limit:k(kCutoff, 20, 18000), kQ, 0)
endop

opcode bandpass, a, akk
  aIn, kCentre, kQ xin
  xout butterbp(aIn, limit:k(kCentre, 20, 16000), limit:k(kCentre / kQ, 1, 12000))
endop

opcode drive, a, ak
  aIn, kAmount xin
  xout tanh(aIn * kAmount)
endop

giFormant1 ftgen 0, 0, -6, -2, 320, 480, 760, 520, 300, 300
giFormant2 ftgen 0, 0, -6, -2, 760, 850, 1200, 1800, 2250, 2250

; A throat. kVowel runs 0 oo, 1 oh, 2 ah, 3 eh, 4 ee; kSize is 1 for a human and larger for a larger beast.
opcode throat, a, akk
  aIn, kVowel, kSize xin
  aOut = bandpass(aIn, tablei:k(kVowel, giFormant1) / kSize, 4)
  aOut -= bandpass(aIn, tablei:k(kVowel, giFormant2) / kSize, 6) * 1.1
  aOut += bandpass(aIn, 2700 / kSize, 9) * 0.8
  aOut -= bandpass(aIn, 3600 / kSize, 9) * 0.5
  xout aOut * 3
endop

; ---- Sources

opcode sine, a, k
  kPitch xin
  xout poscil:a(1, kPitch)
endop

opcode saw, a, k
  kPitch xin
  xout vco2(1, kPitch, 0, 0.5, random:i(0, 1))
endop

; Three saws beating against each other.
opcode swarm, a, ki
  kPitch, iDetune xin
  xout (saw(kPitch) + saw(kPitch * (1 + iDetune)) + saw(kPitch * (1 - iDetune * 0.83))) * 0.58
endop

; Frequency modulation: whole ratios are tonal, others metallic; the index is the brightness.
opcode metal, a, kkk
  kPitch, kRatio, kIndex xin
  xout foscili(1, kPitch, 1, kRatio, kIndex, -1)
endop

; A band of noise.
opcode air, a, kk
  kCentre, kQ xin
  xout bandpass(random:a(-1, 1), kCentre, kQ) * sqrt(14000 * kQ / kCentre)
endop

; Noise below a cutoff.
opcode rumble, a, k
  kCutoff xin
  xout lowpass(random:a(-1, 1), kCutoff, 0.7) * sqrt(18000 / kCutoff)
endop

; kDensity pops a second, each ringing somewhere near kCentre: sparks, gravel, debris.
opcode crackle, a, kkk
  kDensity, kCentre, kQ xin
  kPitch = kCentre * 2 ^ randomh:k(-0.8, 0.8, 70, 3)
  aPops zdf_2pole dust2:a(1, kDensity), limit:k(kPitch, 20, 15000), kQ, 2
  xout tanh(aPops * 12000 / kCentre)
endop

; kRate rising blips a second, near kPitch: anything wet.
opcode bubbles, a, kk
  kRate, kPitch xin
  kAge, kSize init 0, 1
  kAge += kRate * kSize / kr
  if kAge >= 1 then
    kAge = 0
    kSize = random:k(0.6, 1.6)
  endif
  xout sine(kPitch * kSize * (1 + kAge)) * interp(sin($M_PI * sqrt(kAge)) ^ 2)
endop

; A drum-like drop in pitch, saturated so that it carries on a small speaker.
opcode thump, a, iio
  iPitch, iDecay, iDelay xin
  kPitch expseg iPitch * 3.5, iDelay + 0.001, iPitch * 3.5, 0.035, iPitch * 1.3, iDecay / 2, iPitch * 0.8, 100, iPitch
  xout drive(sine(kPitch) * strike(0.002, iDecay, iDelay), 2.2)
endop

opcode bell, a, iio
  iPitch, iDecay, iDelay xin
  aOut = (sine(iPitch) + sine(iPitch * 1.003) * 0.4) * strike(0.002, iDecay, iDelay)
  aOut += sine(iPitch * 2.005) * strike(0.002, iDecay * 0.6, iDelay) * 0.4
  aOut += sine(min(iPitch * 3.01, 15000)) * strike(0.001, iDecay * 0.35, iDelay) * 0.2
  aOut += sine(min(iPitch * 5.4, 16000)) * strike(0.001, iDecay * 0.15, iDelay) * 0.15
  xout aOut * 0.7
endop

giPentatonic ftgen 0, 0, -10, -2, 0, 3, 5, 7, 10, 12, 15, 17, 19, 22

; kRate tiny chimes a second, on the minor pentatonic scale above iRoot.
opcode glitter, a, ki
  kRate, iRoot xin
  kAge phasor kRate
  kPitch init iRoot
  if trigger(kAge, 0.5, 1) == 1 then
    kPitch = iRoot * semitone(table:k(random:k(0, 9.99), giPentatonic))
  endif
  xout sine(kPitch) * interp(min(kAge * 12, 1) * (1 - kAge) ^ 2)
endop

; ---- Space

opcode echo, a, aii
  aIn, iTime, iFeedback xin
  aEcho init 0
  aEcho delay tone(aIn + aEcho, 4500) * iFeedback, iTime
  xout aIn + aEcho
endop

; Ends a mono recipe: adds iWet of a room whose iSize runs from 0.5 (a cabin) to 0.9 (a cavern).
opcode finish, 0, aii
  aIn, iWet, iSize xin
  aSend butterhp aIn, 140
  aLeft, aRight reverbsc aSend, aSend, iSize, 7000
  out aIn + (aLeft + aRight) * iWet * 0.7
endop

; ---- Note names

; Splits a text at its first separator; the rest is empty when there is none.
opcode split, SS, SS
  SText, SSeparator xin
  iAt strindex SText, SSeparator
  SFirst strcpy SText
  SRest strcpy ""
  if iAt >= 0 then
    SFirst strsub SText, 0, iAt
    SRest strsub SText, iAt + 1
  endif
  xout SFirst, SRest
endop

; The pitch of a note such as A4, C#5 or Bb2.
opcode pitchOf, i, S
  SNote xin
  iStep strindex "C D EF G A B", strsub(SNote, 0, 1)
  iSign strchar SNote, 1
  iStep += (iSign == strchar("#") ? 1 : (iSign == strchar("b") ? -1 : 0))
  iOctave = strchar(SNote, strlen(SNote) - 1) - strchar("0")
  xout cpsmidinn(12 * (iOctave + 1) + iStep)
endop
