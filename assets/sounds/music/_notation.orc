; The notation of the scores. Bars have four beats and are counted from 1.
;
; A phrase is words parted by single spaces: "D4:1.5 A4 r:1 | D3+A3+F4:4". A word is a note, a rest (r) or a chord,
; with its length in beats where that changes. Bar lines are for the reader.
; A pattern has one character for each sixteenth and repeats as needed; "." is a rest.
; Every instrument takes a level and a pitch.

giBeat init 0.5

opcode note, 0, Siiii
  SInstrument, iBeat, iBeats, iLevel, iPitch xin
  schedule nstrnum(SInstrument), iBeat * giBeat, iBeats * giBeat, iLevel, iPitch
endop

; Takes the first word off a phrase: its pitches, how many they are, its length, and the rest of the phrase.
opcode nextChord, i[]iiS, Si
  SPhrase, iBeats xin
  SWord, SRest split SPhrase, " "
  if strcmp(SWord, "|") == 0 then
    SWord, SRest split SRest, " "
  endif
  SNotes, SBeats split SWord, ":"
  if strlen(SBeats) > 0 then
    iBeats strtod SBeats
  endif
  iPitches[] init 8
  iCount = 0
  while strlen(SNotes) > 1 do
    SNote, SNotes split SNotes, "+"
    iPitches[iCount] = pitchOf(SNote)
    iCount += 1
  od
  xout iPitches, iCount, iBeats, SRest
endop

; Plays a phrase as written, moved by iSemitones.
opcode play, 0, SiiSo
  SInstrument, iBar, iLevel, SPhrase, iSemitones xin
  iBeat = (iBar - 1) * 4
  iBeats = 1
  while strlen(SPhrase) > 0 do
    iPitches[], iCount, iBeats, SPhrase nextChord SPhrase, iBeats
    while iCount > 0 do
      iCount -= 1
      note SInstrument, iBeat, iBeats, iLevel, iPitches[iCount] * semitone(iSemitones)
    od
    iBeat += iBeats
  od
endop

opcode stepOf, i, Si
  SPattern, iStep xin
  xout strchar(SPattern, iStep % strlen(SPattern))
endop

; Breaks chords into an arpeggio or a bass line. A digit picks a note of the chord, 1 the lowest; "-" holds it.
opcode figure, 0, SiiSSo
  SInstrument, iBar, iLevel, SChords, SPattern, iSemitones xin
  iStep = 0
  iEnd = 0
  iBeats = 4
  while strlen(SChords) > 0 do
    iPitches[], iCount, iBeats, SChords nextChord SChords, iBeats
    iEnd += iBeats * 4
    while iStep < iEnd do
      iPick = stepOf(SPattern, iStep) - strchar("1")
      iHeld = 1
      while stepOf(SPattern, iStep + iHeld) == strchar("-") do
        iHeld += 1
      od
      if iPick >= 0 && iPick < iCount then
        iAccent = (iStep % 2 == 0 ? 1 : 0.8)
        note SInstrument, (iBar - 1) * 4 + iStep / 4, iHeld / 4, iLevel * iAccent, iPitches[iPick] * semitone(iSemitones)
      endif
      iStep += iHeld
    od
  od
endop

; Drums for iBars. A digit is a stroke, from 1 (softest) to 9. iPitch tunes the drums that have one.
opcode drum, 0, SiiiSo
  SInstrument, iBar, iBars, iLevel, SPattern, iPitch xin
  iStep = 0
  while iStep < iBars * 16 do
    iForce = stepOf(SPattern, iStep) - strchar("0")
    if iForce > 0 then
      note SInstrument, (iBar - 1) * 4 + iStep / 4, 0.25, iLevel * iForce / 9, iPitch
    endif
    iStep += 1
  od
endop
