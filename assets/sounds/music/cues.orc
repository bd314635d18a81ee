#include "_band.orc"

; Under the splash picture: the theme's first bars rise out of a shimmer.
instr Opening
  begin 90
  SChords = "D3+A3+D4+E4:4 Bb2+F3+D4+A4 D3+A3+F#4+A4:3"
  play "Drone", 1, 0.8, "D2:9"
  play "Pad", 1, 1, SChords
  figure "Pluck", 1, 0.25, SChords, "12343423", 24
  play "Glass", 1, 0.9, "r:0.5 D5:1 A5:1.5 G5:0.5 A5 | F5:1.5 E5:0.5 D5:1 E5 | D5+A5+D6:4"
  play "Choir", 2, 0.9, "F4+D5:4 F#4+A4+D5:3"
  play "Riser", 1.5, 0.5, "D6:6"
  play "Boom", 3, 0.45, "D2"
  play "Crash", 3, 0.6, "D2"
endin

; The story's swarm: six bars that break off as the Ancient descends.
instr Swarm
  begin 152
  SChords = "D3+A3+D4+F4:4 Bb2+F3+Bb3+D4 D3+A3+D4+F4 Eb3+Bb3+Eb4+G4 A2+E3+A3+C#4"
  figure "Bass", 1, 1, SChords, "1131", -12
  figure "Strings", 1, 0.8, SChords, "3343", 12
  figure "Grind", 3, 0.6, "D3:4 Eb3 A2", "1-.1-.1-"
  play "Brass", 1, 1.1, "D4:1.5 A4 G4:0.5 A4 | F4:1.5 E4:0.5 D4:2 | D4:1.5 A4 G4:0.5 A4 | Bb4:1.5 Eb5 Bb4:1 | A4:2 C#5"
  drum "Crash", 1, 4, 1, "9..............................."
  drum "Kick", 1, 5, 1, "9..79...9..79..."
  drum "Hat", 1, 5, 1, "8464", 0.08
  drum "Snare", 1, 4, 1, "....9.......9..4"
  drum "Snare", 5, 1, 1, "5455656677788899"
  play "Riser", 4, 1, "D6:8"
  play "Brass", 6, 0.7, "D2+D3+Ab3+D4+D5:2"
  play "Boom", 6, 1, "D2"
  play "Crash", 6, 1.2, "D2"
endin

; The theme as a fanfare in the major, which settles while the rewards are counted.
instr Victory
  begin 126
  SChords = "D3+A3+D4+F#4:4 G2+D3+G3+B3 Bb2+F3+Bb3+D4:2 C3+G3+C4+E4 D3+A3+D4+F#4:9"
  SFanfare = "D4:1.5 A4 G4:0.5 A4 | D5:1.5 C#5:0.5 B4:1 A4 | Bb4:1.5 D5:0.5 C5:1 E5 | D5:5"
  play "Brass", 1, 1.1, SFanfare
  play "Lead", 1, 0.5, SFanfare, 12
  figure "Brass", 1, 0.6, "A3:4 G3 F3:2 G3", "1-.11-1."
  play "Pad", 1, 1.1, SChords
  figure "Sub", 1, 1, SChords, "1-------", -12
  drum "Taiko", 1, 3, 0.8, "9.....6.8...5.6.", 73
  drum "Snare", 1, 3, 0.6, "7..47.5.7..47456"
  play "Crash", 1, 1.1, "D2:12 D2"
  play "Boom", 4, 0.7, "D2"
  play "Choir", 4, 0.9, "D4+A4+F#5:8"
  play "Glass", 4.25, 0.6, "D5:0.5 F#5 A5 D6:1.5 | D5:1 A5 G5:0.5 A5 D6+F#5:2"
endin

; The theme falls, and does not get up.
instr Lament
  begin 76
  SChords = "D3+A3+F4:3 Bb2+F3+D4:2 G2+D3+Bb3:1.5 A2+E3+C#4 D3+A3+D4:2.5"
  SMelody = "D5:1 A5 G5:0.5 A5 | F5:1.5 E5:0.5 | D5:1 Bb4:0.5 | A4:1 E4:0.5 | F4:0.5 D4:2"
  play "Strings", 1, 1.3, SMelody
  play "Glass", 1, 0.5, SMelody
  play "Choir", 1, 0.7, SChords
  play "Sub", 1, 0.8, "D2:3 Bb1:2 G1:1.5 A1 D2:2.5"
  play "Boom", 1, 0.5, "D2:8 D2"
endin

; Covers the cut from one track to another.
instr Swap
  begin 120
  play "Riser", 1, 1.6, "A5:0.4"
  play "Boom", 1.1, 1, "D2"
  play "Crash", 1.1, 1, "D2"
endin
