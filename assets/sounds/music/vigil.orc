#include "_band.orc"

; A wordless choir over a drone and a heartbeat. 12 bars.
instr Vigil
  begin 72
  play "Drone", 1, 0.8, "D2+A2:16 D2+Ab2:8 D2+A2 D2+Bb2:8 D2+A2"
  drum "Taiko", 1, 12, 0.8, "9.5.....7.4.....", 55

  ; The low voices gather.
  play "Choir", 1, 0.9, "D3+A3+F4:4 D3+Bb3+G4 D3+A3+F4 Eb3+Bb3+G4:2 C#3+A3+E4"
  play "Glass", 1, 0.5, "r:2 A5:1 Bb5:5 D6:1.5 A5:2.5 Eb6:4"

  ; The sopranos sing the darkened theme.
  play "Choir", 5, 0.7, gSDarkCallChords
  play "Choir", 5, 1.6, gSDarkCall, 12
  figure "Pluck", 5, 0.6, gSDarkCallChords, "1.1.3.1."

  ; They climb, and sink back to where they began.
  SClimb = "G2+D3+Bb3:4 Bb2+F3+D4 Eb3+Bb3+G4 A2+E3+C#4"
  play "Choir", 9, 0.9, SClimb
  play "Choir", 9, 1.5, "D5:1.5 G5 F5:0.5 G5 | F5:1.5 Eb5:0.5 D5:2 | Eb5:2 Bb4 | A4:1.5 Bb4:0.5 A4:2"
  figure "Strings", 9, 0.5, SClimb, "2.32", 12
  drum "Taiko", 9, 4, 0.6, "....4..3....5345", 110
  play "Riser", 12, 0.3, "D5:4"
endin
