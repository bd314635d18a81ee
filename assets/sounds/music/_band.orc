; The instruments that play the scores, and the desk that mixes them. p4 is a note's level and p5 its pitch.

#include "_notation.orc"
#include "_theme.orc"

gaLeft, gaRight, gaHallLeft, gaHallRight, gaEcho, gaDuck init 0, 0, 0, 0, 0, 0

opcode sendStereo, 0, iaaii
  iLevel, aLeft, aRight, iHall, iEcho xin
  gaLeft += aLeft * iLevel
  gaRight += aRight * iLevel
  gaHallLeft += aLeft * (iLevel * iHall)
  gaHallRight += aRight * (iLevel * iHall)
  gaEcho += (aLeft + aRight) * (iLevel * iEcho / 2)
endop

; iPan runs from -1 (left) to 1.
opcode send, 0, iaiii
  iLevel, aIn, iPan, iHall, iEcho xin
  sendStereo iLevel, aIn * sqrt(1 - iPan), aIn * sqrt(1 + iPan), iHall, iEcho
endop

; Rises in iAttack, holds for the note and dies away in iRelease.
opcode held, a, ii
  iAttack, iRelease xin
  aLine linsegr 0, iAttack, 1, iRelease, 0
  xout aLine * (0.35 + aLine * 0.65)
endop

; The vibrato that a player adds to a long note.
opcode singing, k, i
  iDepth xin
  xout quaver(linseg:k(0, 0.18, 0, 0.3, iDepth), random:i(5, 5.8))
endop

; ---- Drums

instr Kick
  p3 = 0.4
  gaDuck += strike(0.004, 0.55) * p4 * linseg:a(1, p3, 0)
  send p4, (thump(54, 0.34) + air(3000, 1) * strike(0.001, 0.025) * 0.35) * 0.85, 0, 0.02, 0
endin

instr Snare
  p3 = 0.4
  aShell = sine(glide(290, 185, 0.03)) * strike(0.001, 0.18)
  aWires = (air(1900, 0.9) + air(6000, 1) * 0.6) * (strike(0.001, 0.3) + strike(0.001, 0.04, 0.012) * 0.6)
  send p4, drive(aShell + aWires * 0.8, 1.5) * 0.7, 0.05, 0.25, 0
endin

; Its "pitch" is how long it rings.
instr Hat
  p3 = p5
  send p4, (air(9500, 1.6) + butterhp(metal(3150, 1.47, 3), 6000) * 0.5) * strike(0.001, p5) * 0.25, 0.35, 0.08, 0
endin

instr Crash
  p3 = 3
  aFall = strike(0.002, 3) * 0.22
  aRing = butterhp(metal(870, 1.47, 9), 3000) * 0.3
  sendStereo p4, (air(6500, 0.9) + aRing) * aFall, (air(7200, 0.9) + aRing) * aFall, 0.3, 0
endin

instr Taiko
  p3 = 1
  aSkin = (air(p5 * 3.3, 2.5) * 0.7 + sine(p5 * 2.3) * 0.3) * strike(0.002, 0.35) + air(1800, 1) * strike(0.001, 0.04) * 0.3
  send p4, (thump(p5, 0.7) * 0.7 + aSkin) * 0.7, random:i(-0.35, 0.35), 0.35, 0
endin

instr Boom
  p3 = 3
  kCutoff = glide(3000, 110, 0.7)
  aFall = strike(0.003, 2.6) * 0.5
  aBody = thump(46, 1.8) * 0.7
  sendStereo p4, aBody + rumble(kCutoff) * aFall, aBody + rumble(kCutoff) * aFall, 0.4, 0
endin

; Rushing air that climbs to its pitch.
instr Riser
  kCentre = glide(p5 / 4, p5 * 6, p3)
  aRise = transegr:a(0, p3, 2.5, 0.35, 0.06, 0, 0)
  sendStereo p4, air(kCentre, 2.5) * aRise, air(kCentre * 1.1, 2.5) * aRise, 0.4, 0.1
endin

; ---- Basses

instr Bass
  aGrowl = lowpass(saw(p5 * 1.003) + saw(p5 * 0.997) * 0.5, glide(2400, 380, 0.16), 2.2)
  send p4, (drive(aGrowl, 1.6) * 0.4 + sine(p5) * 0.3) * held(0.004, 0.03) * (1 - gaDuck * 0.6), 0, 0.02, 0
endin

instr Sub
  send p4, drive(sine(p5) + sine(p5 * 2) * 0.3, 1.3) * held(0.06, 0.4) * 0.27, 0, 0.03, 0
endin

; An overdriven fifth, double-tracked.
instr Grind
  kMute = glide(4200, 1300, 0.22)
  aGate = held(0.003, 0.04) * 0.27 * (1 - gaDuck * 0.4)
  aLeft = lowpass(drive(saw(p5 * 0.997) + saw(p5 * 1.5), 6), kMute, 1.2)
  aRight = lowpass(drive(saw(p5 * 1.003) + saw(p5 * 1.495), 6), kMute, 1.2)
  sendStereo p4, aLeft * aGate, aRight * aGate, 0.1, 0
endin

instr Drone
  kCutoff = p5 * 5 * quaver(0.45, 0.15)
  aGate = held(1.5, 2.5) * 0.22
  sendStereo p4, lowpass(swarm(p5, 0.004), kCutoff, 2) * aGate, lowpass(swarm(p5, 0.005), kCutoff, 2) * aGate, 0.3, 0
endin

; ---- Harmony

instr Pad
  kCutoff = 1500 * quaver(0.4, 0.23)
  aGate = held(0.35, 1) * 0.11 * (1 - gaDuck * 0.65)
  sendStereo p4, lowpass(swarm(p5, 0.005), kCutoff, 0.9) * aGate, lowpass(swarm(p5, 0.007), kCutoff, 0.9) * aGate, 0.55, 0
endin

opcode singers, a, ik
  iPitch, kVowel xin
  aFolds = saw(iPitch * singing(0.008) * wander(0.007, 2.5)) + saw(iPitch * singing(0.01) * wander(0.009, 3))
  xout throat(tone(aFolds, 2200) + air(2500, 0.6) * 0.06, kVowel, (iPitch > 280 ? 0.9 : 1.05))
endop

; Opens from "oo" to "ah".
instr Choir
  kVowel = linseg:k(0.5, min(p3 / 2, 1.2), 1.9, p3, 1.2)
  aGate = held(0.3, 0.7) * 0.08
  sendStereo p4, singers(p5, kVowel) * aGate, singers(p5, kVowel) * aGate, 0.9, 0
endin

instr Pluck
  p3 = 0.45
  aString = lowpass(saw(p5) + saw(p5 * 1.006) * 0.6, glide(5500, p5 * 1.2, 0.17), 2)
  send p4, aString * strike(0.002, 0.45) * 0.32, random:i(-0.6, 0.6), 0.25, 0.45
endin

instr Strings
  aBow = lowpass(swarm(p5 * singing(0.005), 0.006), 3200, 0.7)
  send p4, aBow * held(min(p3 / 5, 0.25), min(p3, 0.5)) * 0.25, random:i(-0.5, 0.5), 0.6, 0
endin

; ---- Melody

instr Lead
  kPitch = p5 * glide(0.975, 1, 0.035) * singing(0.009)
  aCore = vco2(0.7, kPitch, 2, 0.4 * quaver(0.2, 1.3)) * 0.6
  kCutoff = glide(6500, 3200, 0.35)
  aGate = held(0.008, 0.11) * linseg:a(1, 0.2, 0.8) * 0.42
  aLeft = lowpass(aCore + swarm(kPitch, 0.006) * 0.7, kCutoff, 1.2)
  aRight = lowpass(aCore + swarm(kPitch, 0.008) * 0.7, kCutoff, 1.2)
  sendStereo p4, aLeft * aGate, aRight * aGate, 0.3, 0.3
endin

instr Brass
  kPitch = p5 * glide(0.97, 1, 0.05) * singing(0.005)
  kLips = expseg:k(400, 0.06, 2200 + p5 * 4, 0.5, 1000 + p5 * 3, 100, 1000)
  aGate = held(0.02, 0.18) * 0.34
  aLeft = drive(lowpass(swarm(kPitch, 0.003), kLips, 1.1), 1.3)
  aRight = drive(lowpass(swarm(kPitch, 0.004), kLips, 1.1), 1.3)
  sendStereo p4, aLeft * aGate, aRight * aGate, 0.45, 0.05
endin

instr Flute
  kPitch = p5 * singing(0.007)
  send p4, (metal(kPitch, 1, 0.8) + air(kPitch * 2, 9) * 0.13) * held(0.07, 0.25) * 0.27, -0.15, 0.6, 0.3
endin

instr Glass
  p3 = 3
  aTine = metal(p5, 1, glide(1.4, 0.1, 1)) * strike(0.003, 3)
  send p4, (bell(p5, 3) * 0.6 + aTine * 0.6) * 0.36, random:i(-0.3, 0.3), 0.6, 0.35
endin

; ---- The desk: a dotted-eighth echo that crosses from side to side, and a hall

instr Desk
  aEchoRight init 0
  aEchoLeft delay butterhp(tone(gaEcho + aEchoRight * 0.55, 3800), 250), giBeat * 0.75
  aEchoRight delay aEchoLeft * 0.7, giBeat * 0.75
  aSendLeft butterhp gaHallLeft + aEchoLeft * 0.3, 200
  aSendRight butterhp gaHallRight + aEchoRight * 0.3, 200
  aHallLeft, aHallRight reverbsc aSendLeft, aSendRight, 0.85, 8000
  outs gaLeft + aEchoLeft + aHallLeft * 0.6, gaRight + aEchoRight + aHallRight * 0.6
  clear gaLeft, gaRight, gaHallLeft, gaHallRight, gaEcho, gaDuck
endin

; Every score starts with this.
opcode begin, 0, i
  iBeatsPerMinute xin
  giBeat = 60 / iBeatsPerMinute
  schedule "Desk", 0, -1
endop
