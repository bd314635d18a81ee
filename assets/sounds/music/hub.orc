#include "_band.orc"

; 16 bars.
instr Hub
  begin 96

  ; The theme on glass, adrift.
  play "Pad", 1, 1, gSThemeChords
  figure "Sub", 1, 0.8, gSThemeChords, "1-------------..", -12
  figure "Pluck", 1, 0.6, gSThemeChords, "1.2.3.4...3.2.3."
  play "Glass", 1, 1.2, gSTheme, 12
  drum "Hat", 5, 4, 0.5, "..5...7...5...73", 0.08
  play "Riser", 8, 0.3, "D6:4"

  ; The bridge on flute, over a slow pulse.
  play "Pad", 9, 0.8, gSBridgeChords
  play "Choir", 13, 0.65, "G3+D4:4 A3+F4 Bb3+G4 A3+E4"
  figure "Sub", 9, 0.8, gSBridgeChords, "1----.1-----2-3.", -12
  figure "Pluck", 9, 0.6, gSBridgeChords, "1.23.4.32.3.4.32", 12
  play "Flute", 9, 0.75, gSBridge
  drum "Crash", 9, 1, 0.3, "9..............."
  drum "Kick", 9, 7.5, 0.5, "9.....6...7....."
  drum "Snare", 9, 7, 0.25, "....7.......9..2"
  drum "Hat", 9, 8, 0.6, "5.735.7.5.735.74", 0.08
endin
