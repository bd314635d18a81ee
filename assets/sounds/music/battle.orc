#include "_band.orc"

; Eight bars of the full kit, ending in a fill.
opcode groove, 0, iS
  iBar, SKick xin
  drum "Crash", iBar, 1, 1, "9..............."
  drum "Kick", iBar, 8, 1, SKick
  drum "Hat", iBar, 8, 1, "63.4", 0.07
  drum "Hat", iBar, 8, 0.9, "..9.", 0.22
  drum "Snare", iBar, 7, 1, "....9.......9.......9..2....9.3."
  drum "Snare", iBar + 7, 1, 1, "....9..4.56.7789"
endop

; 32 bars.
instr Battle
  begin 160

  ; The engines start: bass and arpeggio, with horns hinting at the theme.
  SVamp = "D3+A3+D4+F4:8 Bb2+F3+Bb3+D4:4 C3+G3+C4+E4 D3+A3+D4+F4:8 Bb2+F3+Bb3+D4:4 A2+E3+A3+C#4"
  groove 1, "9...9...9...9..."
  figure "Bass", 1, 1, SVamp, "1.131.131.131213", -12
  figure "Pluck", 1, 1, SVamp, "3.23.24.3.23.432", 12
  play "Pad", 1, 0.8, SVamp
  play "Brass", 1, 0.8, "D3+D4:1.5 A3+A4:4.5 r:10 | D3+D4:1.5 A3+A4 G3+G4:0.5 A3+A4:4.5 | F3+F4:4 | E3+E4"
  play "Riser", 7, 0.8, "D6:8"

  ; The theme.
  groove 9, "9...9...9...9..."
  figure "Bass", 9, 1, gSThemeChords, "1.131.131.131213", -12
  figure "Pluck", 9, 0.7, gSThemeChords, "12342343", 12
  play "Pad", 9, 1, gSThemeChords
  play "Lead", 9, 1, gSTheme, 12

  ; The bridge opens out in half time.
  drum "Crash", 17, 1, 1, "9..............."
  drum "Kick", 17, 7, 1, "9.....7...8....."
  drum "Snare", 17, 6, 1, "........9......."
  drum "Hat", 17, 8, 1, "7.4.", 0.09
  drum "Taiko", 17, 8, 0.7, "............6.8.............5678", 98
  drum "Snare", 23, 2, 1, "3.3.4.4.5.5.6.6.5556666777788899"
  figure "Bass", 17, 0.9, gSBridgeChords, "1-----1---1-3-2-", -12
  figure "Pluck", 17, 0.8, gSBridgeChords, "1.2.3.4.3.2.4.3.", 12
  play "Choir", 17, 0.9, gSBridgeChords
  play "Strings", 17, 1.1, gSBridge
  play "Glass", 17, 0.7, gSBridge, 12
  play "Riser", 23, 1, "D6:8"

  ; The theme again, with everyone.
  groove 25, "9...9...9...9.6."
  drum "Crash", 29, 1, 0.8, "9..............."
  figure "Bass", 25, 1, gSThemeChords, "1.131.131.131213", -12
  figure "Grind", 25, 0.55, gSThemeChords, "1-.1-.1-1-.1-.1."
  figure "Pluck", 25, 0.7, gSThemeChords, "43234231", 12
  play "Pad", 25, 0.7, gSThemeChords, 12
  play "Lead", 25, 1, gSTheme, 12
  play "Brass", 25, 0.75, gSTheme
endin
