; The Voidwake theme, in D minor: a call that leaps a fifth and falls back, then an answer that reaches the octave.
; Every piece quotes it. Chords are voiced root, fifth, octave, tenth, so one figure fits them all.

gSCall = "D4:1.5 A4 G4:0.5 A4 | F4:1.5 E4:0.5 D4:2 | C4:1.5 F4 G4:0.5 A4 | G4:1.5 F4:0.5 E4:2"
gSAnswer = "D4:1.5 A4 G4:0.5 A4 | D5:1.5 C5:0.5 Bb4:1 A4 | G4:1.5 Bb4 A4:0.5 G4 | A4:4"
gSTheme strcat gSCall, strcat(" ", gSAnswer)

gSCallChords = "D3+A3+D4+F4:4 Bb2+F3+Bb3+D4 F3+C4+F4+A4 C3+G3+C4+E4"
gSAnswerChords = "D3+A3+D4+F4:4 Bb2+F3+Bb3+D4 G2+D3+G3+Bb3 A2+E3+A3+C#4"
gSThemeChords strcat gSCallChords, strcat(" ", gSAnswerChords)

gSBridge strcat "D5:2 C5:1 Bb4 | A4:1.5 F4:0.5 A4:2 | Bb4:1.5 C5:0.5 D5:1 F5 | C5:3 A4:1 | ", \
                "D5:2 C5:1 Bb4 | A4:1.5 D5:0.5 F5:2 | G5:1.5 F5:0.5 Eb5:1 Bb4 | C#5:2 E5"
gSBridgeChords strcat "G2+D3+G3+Bb3:4 D3+A3+D4+F4 Bb2+F3+Bb3+D4 F3+C4+F4+A4 ", \
                      "G2+D3+G3+Bb3 D3+A3+D4+F4 Eb3+Bb3+Eb4+G4 A2+E3+A3+C#4"

; The theme as the Devor sing it, with its second flattened and its harmony soured.
gSDarkCall = "D4:1.5 A4 G4:0.5 A4 | F4:1.5 Eb4:0.5 D4:2 | D4:1.5 Ab4 G4:0.5 F4 | G4:1.5 F4:0.5 Eb4:2"
gSDarkCallChords = "D3+A3+D4+F4:4 Bb2+F3+Bb3+D4 D3+Ab3+D4+F4 Eb3+Bb3+Eb4+G4"
