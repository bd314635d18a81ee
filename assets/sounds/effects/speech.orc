; Treatments for synthetic speech. Their arguments are spoken lines.

; Evens out a voice and lifts its consonants, to carry over music.
opcode present, a, a
  aIn xin
  aIn butterhp aIn, 90
  aIn pareq aIn, 3200, 2, 0.7, 0
  xout delay(aIn, 0.015) / (0.12 + interp(tonek(rms(aIn), 40)) * 2) ; the delay lets the gain duck in time
endop

opcode recording, a, S
  SFile xin
  aIn diskin2 SFile, 1
  xout aIn / 0dbfs
endop

; The ship's computer: a close voice with a slight metallic double.
instr Computer
  aVoice = present(recording(strget(p4)))
  aDouble = vdelay3(aVoice, 9 + poscil:a(1.2, 0.9), 20)
  finish aVoice + aDouble * 0.25, 0.07, 0.55
endin

; The storyteller, in a great hall. Arguments: first line, start of the second, second line.
instr Narrator
  aFirst = recording(strget(p4))
  aSecond = delay(recording(strget(p6)), p5)
  aVoice pareq present(aFirst + aSecond), 160, 1.5, 0.7, 1
  finish echo(aVoice, 0.24, 0.1), 0.16, 0.8
endin
