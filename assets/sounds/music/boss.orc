#include "_band.orc"

gSRiff strcat "D2:0.5 D2:0.25 D2 D3:0.5 D2:0.25 D2 Eb2:0.5 D2:0.25 D2 F2:0.5 Eb2 | ", \
              "D2:0.5 D2:0.25 D2 D3:0.5 D2:0.25 D2 Ab2:0.75 G2 Eb2:0.5"

opcode riff, 0, i
  iBar xin
  play "Bass", iBar, 1, gSRiff
  play "Grind", iBar, 0.9, gSRiff, 12
endop

; Four bars of war drums.
opcode pound, 0, i
  iBar xin
  drum "Crash", iBar, 1, 1, "9..............."
  drum "Kick", iBar, 4, 0.9, "9.669...9.669..6"
  drum "Snare", iBar, 3.5, 1, "....9.......9..."
  drum "Snare", iBar + 3.5, 0.5, 1, "7.679789"
  drum "Hat", iBar, 4, 1, "9.6.", 0.16
  drum "Taiko", iBar, 4, 0.55, "9..7..8.....6.7.", 87
endop

opcode march, 0, iSS
  iBar, SMelody, SChords xin
  pound iBar
  figure "Bass", iBar, 1, SChords, "1-11", -12
  figure "Grind", iBar, 0.55, SChords, "1-111-111-113-11"
  play "Choir", iBar, 0.9, SChords
  play "Brass", iBar, 1.2, SMelody
endop

; 20 bars.
instr Fight
  begin 150

  pound 1
  riff 1
  riff 3
  play "Brass", 1, 0.7, "D3+A3+D4:1 r:5 Ab3+Eb4:0.75 G3+D4 Eb3+Bb3:0.5 | D3+A3+D4:1 r:5 Ab3+Eb4:0.75 G3+D4 Eb3+Bb3:0.5"

  ; The Devor's call, and the crew's answer.
  march 5, gSDarkCall, gSDarkCallChords
  play "Brass", 5, 0.7, gSDarkCall, -12
  march 9, gSAnswer, gSAnswerChords
  play "Lead", 9, 0.9, gSAnswer, 12

  ; The band drops out and claws its way back up.
  SClimb = "D3+A3+D4+F4:4 Eb3+Bb3+Eb4+G4 F3+C4+F4+Ab4 A2+E3+A3+C#4"
  play "Boom", 13, 1, "D2"
  drum "Taiko", 13, 4, 0.9, "9..7..8.9.5.7566", 73
  drum "Snare", 15, 2, 1, "4...4...5.5.6.6.5556666777788899"
  figure "Bass", 13, 0.9, SClimb, "1--1--1-", -12
  figure "Strings", 13, 1, SClimb, "3432", 12
  play "Choir", 13, 1.3, SClimb
  play "Riser", 15, 1, "D6:8"

  march 17, gSDarkCall, gSDarkCallChords
  play "Lead", 17, 0.9, gSDarkCall, 12
  figure "Pluck", 17, 0.8, gSDarkCallChords, "4323", 12
endin

; Six bars that close in on the fight.
instr Approach
  begin 144
  play "Boom", 1, 1, "D2:8 D2"
  play "Drone", 1, 1.2, "D2+A2:22"
  play "Brass", 1, 0.8, "D2+D3:3 A2+A3 G2+G3:1 A2+A3 | F2+F3:3 Eb2+Eb3:1 D2+D3:4 | Ab2+Ab3+D4:4 | A2+A3+E4:3.5"
  play "Choir", 3, 0.9, "D4+F4+Bb4:8 D4+Ab4+D5:4 E4+A4+C#5:3.5"
  figure "Strings", 3, 0.7, "D4+Eb4:8 F4+Ab4:4 A4+Bb4:3.5", "1121"
  drum "Taiko", 1, 4, 0.7, "9.5.............9.5.....7.4.....", 65
  drum "Taiko", 5, 2, 0.9, "7..5..7.7..5..7.8.6.8.6.87899...", 82
  drum "Snare", 6, 1, 0.9, "33445566778899.."
  play "Riser", 4, 1.1, "D6:11.6"
endin

; The theme's leap, landing in the major.
instr Triumph
  begin 150
  play "Brass", 1, 0.7, "Bb2+F3+D4+F4:0.75 C3+G3+E4+G4 r:0.5 D3+A3+F#4+A4:4.5"
  play "Lead", 1, 0.8, "D5:0.75 G5 A5:0.5 D6:4"
  play "Choir", 1.5, 1, "D4+A4+D5+F#5:5"
  play "Sub", 1, 1, "Bb1:0.75 C2:1.25 D2:5"
  play "Glass", 1.75, 0.5, "D5:0.25 F#5 A5 D6 F#6 A6"
  drum "Taiko", 1, 0.5, 1, "9..9..67", 82
  play "Boom", 1.5, 1, "D2"
  play "Crash", 1.5, 1.4, "D2"
endin
