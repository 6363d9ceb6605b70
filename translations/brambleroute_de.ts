<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Board</name>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>besucht</translation>
    </message>
    <message>
        <source>open</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>The knight ended on %1. Score %2. No move left.</source>
        <translation>Der Springer sitzt auf %1 fest. Punkte: %2. Kein Zug mehr.</translation>
    </message>
    <message>
        <source>No move left.</source>
        <translation>Kein Zug mehr.</translation>
    </message>
    <message>
        <source>Moves: %1.</source>
        <translation>Züge: %1.</translation>
    </message>
    <message>
        <source>%1 is not a knight&apos;s move.</source>
        <translation>%1 ist kein Springerzug.</translation>
    </message>
    <message>
        <source>Score %1, place %2 of %3.</source>
        <translation>Punkte: %1, Platz %2 von %3.</translation>
    </message>
    <message>
        <source>%1 saved in place %2 of %3.</source>
        <translation>%1 auf Platz %2 von %3 gespeichert.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>The patterns: two squares across and one up or down, or two squares up or down and one across.</source>
        <translation>Die Muster: entweder zwei Felder waagerecht und eines senkrecht oder zwei Felder senkrecht und eines waagerecht.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Spielziel</translation>
    </message>
    <message>
        <source>Move your knight around the game board, landing on as many squares as possible.</source>
        <translation>Ziehen Sie mit dem Springer über das Brett und besuchen Sie dabei so viele Felder wie möglich.</translation>
    </message>
    <message>
        <source>Valid moves</source>
        <translation>Gültige Züge</translation>
    </message>
    <message>
        <source>Moves are made using the patterns below.</source>
        <translation>Der Springer zieht wie unten gezeigt.</translation>
    </message>
    <message>
        <source>Devised by the Brambleroute developers</source>
        <translation>Erdacht von den Brambleroute-Entwicklern</translation>
    </message>
    <message>
        <source>Begun as a pencil puzzle in 1994, first played on a home computer in 1996 and rewritten for the desktop in 1999; version 1.1 adds sound, music and a table of high scores.</source>
        <translation>1994 als Rätsel für Stift und Papier entstanden, 1996 erstmals auf einem Heimcomputer gespielt, 1999 für den Desktop neu geschrieben; Version&#xa0;1.1 ergänzt Klänge, Musik und eine Bestenliste.</translation>
    </message>
    <message>
        <source>Marrowfield
Released under the MIT licence
© 2026 the Brambleroute developers
www.marrowfield.example</source>
        <translation>Marrowfield
Unter der MIT-Lizenz veröffentlicht
© 2026 die Brambleroute-Entwickler
www.marrowfield.example</translation>
    </message>
    <message>
        <source>Do you want to
start a new game?</source>
        <translation>Möchten Sie ein
neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Do you really want
to quit Brambleroute?</source>
        <translation>Möchten Sie wirklich
Brambleroute beenden?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Would you like to play
Brambleroute again?</source>
        <translation>Möchten Sie noch einmal
Brambleroute spielen?</translation>
    </message>
    <message>
        <source>A puzzle by the
Brambleroute developers</source>
        <translation>Ein Rätsel der
Brambleroute-Entwickler</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Über Brambleroute</translation>
    </message>
    <message>
        <source>New game?</source>
        <translation>Neues Spiel?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Noch einmal spielen?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A card&apos;s heading and the text under it, read as one</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Brambleroute</source>
        <extracomment>The program&apos;s name in the desktop&apos;s menu and the software centre.</extracomment>
        <translation>Brambleroute</translation>
    </message>
    <message>
        <source>Knight&apos;s Tour Puzzle</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program it is, as a menu shows it.</extracomment>
        <translation>Springerproblem</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares of the board as you can</source>
        <extracomment>The desktop entry&apos;s Comment, a menu&apos;s hint.</extracomment>
        <translation>Führen Sie einen Springer über so viele Felder des Schachbretts wie möglich</translation>
    </message>
    <message>
        <source>knight;chess;tour;puzzle;</source>
        <extracomment>The desktop entry&apos;s search words: any number of them, each followed by a semicolon.</extracomment>
        <translation>Springer;Schach;Springerproblem;Rösselsprung;Rätsel;Denkspiel;</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares as you can</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Führen Sie einen Springer über so viele Felder wie möglich</translation>
    </message>
    <message>
        <source>Brambleroute is a knight&apos;s-tour puzzle. A chess knight starts on a square of an eight by eight board; each click on a square a knight&apos;s move away makes it jump there, and the square it leaves is closed for the rest of the game.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Brambleroute ist ein Denkspiel rund um das Springerproblem. Ein Springer beginnt auf einem Feld eines Schachbretts mit acht mal acht Feldern; mit jedem Klick auf ein Feld, das einen Springerzug entfernt liegt, springt er dorthin, und das Feld, das er verlässt, bleibt für den Rest des Spiels gesperrt.</translation>
    </message>
    <message>
        <source>The game ends when the knight has no open square left to reach. Every square the knight stood on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a table of fame.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Das Spiel endet, wenn der Springer kein freies Feld mehr erreichen kann. Jedes Feld, auf dem der Springer stand, zählt einen Punkt; wer alle Felder besucht, erreicht also 64 Punkte. Die acht besten Ergebnisse auf diesem Rechner stehen in einer Bestenliste.</translation>
    </message>
    <message>
        <source>knight</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>Springer</translation>
    </message>
    <message>
        <source>chess</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>Schach</translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>Springerproblem;Rösselsprung</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>Rätsel;Denkspiel</translation>
    </message>
    <message>
        <source>The Brambleroute developers</source>
        <extracomment>The software centre&apos;s name of the program&apos;s makers.</extracomment>
        <translation>Die Brambleroute-Entwickler</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Bestenliste konnte nicht gespeichert werden (Eintrag „%1“)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the MIDI file</source>
        <translation>Die MIDI-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The MIDI file is too big: more than 16 MB</source>
        <translation>Die MIDI-Datei ist zu groß: mehr als 16 MB</translation>
    </message>
    <message>
        <source>The MIDI file could not be checked within 2 seconds</source>
        <translation>Die MIDI-Datei konnte nicht innerhalb von 2 Sekunden geprüft werden</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk gives a negative length</source>
        <translation>Die MIDI-Datei ist beschädigt: Ein Abschnitt gibt eine negative Länge an</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk runs past the end of the file</source>
        <translation>Die MIDI-Datei ist beschädigt: Ein Abschnitt reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>The MIDI file has a chunk of an unknown kind where a track should be</source>
        <translation>Die MIDI-Datei enthält an der Stelle einer Spur einen Abschnitt unbekannten Typs</translation>
    </message>
    <message>
        <source>The piece has more than 127 tracks, more than the player can take</source>
        <translation>Das Stück hat mehr als 127 Spuren; so viele kann die Musikwiedergabe nicht verarbeiten</translation>
    </message>
    <message>
        <source>The piece never ends: its position would run past 2147483647 ticks</source>
        <translation>Das Stück endet nie: Seine Position würde 2.147.483.647 Ticks überschreiten</translation>
    </message>
    <message>
        <source>The piece never advances: its header gives 0 ticks a quarter note</source>
        <translation>Das Stück steht still: Sein Dateikopf gibt 0 Ticks pro Viertelnote an</translation>
    </message>
    <message>
        <source>The piece never advances: it sets a tempo of 0</source>
        <translation>Das Stück steht still: Es setzt das Tempo auf 0</translation>
    </message>
    <message>
        <source>The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale</source>
        <translation>Die Musik wurde gestoppt: Der Synthesizer hat Abtastwerte ausgegeben, die unendlich sind oder weit über der Vollaussteuerung liegen</translation>
    </message>
    <message>
        <source>No sound font for the music at %1; install the package %2 or name a font file in BRAMBLEROUTE_SOUNDFONT</source>
        <translation>Kein SoundFont für die Musik unter %1; installieren Sie das Paket %2 oder geben Sie in BRAMBLEROUTE_SOUNDFONT eine SoundFont-Datei an</translation>
    </message>
    <message>
        <source>The sound font %1 could not be loaded: %2</source>
        <translation>Der SoundFont %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>it is not a SoundFont 2 file</source>
        <translation>Es ist keine SoundFont-2-Datei</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Das Bild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Empty JPEG picture</source>
        <translation>Leeres JPEG-Bild</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture</source>
        <translation>Nicht unterstütztes JPEG-Bild</translation>
    </message>
    <message>
        <source>No sound output for the music: %1</source>
        <translation>Keine Tonausgabe für die Musik: %1</translation>
    </message>
    <message>
        <source>The MIDI file is empty</source>
        <translation>Die MIDI-Datei ist leer</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: it ends inside its header</source>
        <translation>Die MIDI-Datei ist beschädigt: Sie endet mitten in ihrem Kopf</translation>
    </message>
    <message>
        <source>The MIDI file has no track: there is no music in it</source>
        <translation>Die MIDI-Datei hat keine Spur: Es ist keine Musik darin</translation>
    </message>
    <message>
        <source>The music was stopped: there was not enough memory for it</source>
        <translation>Die Musik wurde angehalten: Es war nicht genug Speicher für sie da</translation>
    </message>
    <message>
        <source>The music program did not get ready within 5 seconds</source>
        <translation>Das Musikprogramm war nicht innerhalb von 5 Sekunden bereit</translation>
    </message>
    <message>
        <source>The music program ended unexpectedly</source>
        <translation>Das Musikprogramm wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>The music program stopped answering</source>
        <translation>Das Musikprogramm antwortet nicht mehr</translation>
    </message>
    <message>
        <source>The music program sent something that is not a notice: %1</source>
        <translation>Das Musikprogramm hat etwas gesendet, das keine Meldung ist: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the synthesiser&apos;s own words</comment>
        <translation>Diese Datei lässt sich nicht als MIDI-Musik lesen (%1)</translation>
    </message>
    <message>
        <source>The music program was sent a request it does not know: %1</source>
        <translation>Dem Musikprogramm wurde eine Anfrage geschickt, die es nicht kennt: %1</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. leer</translation>
    </message>
</context>
<context>
    <name>MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Brambleroute</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>MIDI-Dateien (*.mid)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Control the Music</source>
        <translation>Die Musik steuern</translation>
    </message>
    <message>
        <source>The High Scores</source>
        <translation>Die Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>The Simple Rules of Brambleroute</source>
        <translation>Die einfachen Regeln von Brambleroute</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Informationen zu Brambleroute</translation>
    </message>
    <message>
        <source>Quit Playing</source>
        <translation>Brambleroute beenden</translation>
    </message>
    <message>
        <source>Select MIDI file</source>
        <translation>MIDI-Datei auswählen</translation>
    </message>
    <message>
        <source>Select Midi file</source>
        <translation>Eine MIDI-Datei als Hintergrundmusik wählen</translation>
    </message>
    <message>
        <source>Sugest Move</source>
        <translation>Zug vorschlagen</translation>
    </message>
    <message>
        <source>This is for future creation :)</source>
        <translation>Das kommt in einer späteren Version :)</translation>
    </message>
    <message>
        <source>The Knight</source>
        <translation>Der Springer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not a recognized file format</source>
        <translation>Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>The music panel is shown.</source>
        <translation>Die Musikleiste ist eingeblendet.</translation>
    </message>
    <message>
        <source>The music panel is hidden.</source>
        <translation>Die Musikleiste ist ausgeblendet.</translation>
    </message>
    <message>
        <source>%1 is ready to play.</source>
        <translation>%1 ist bereit zum Abspielen.</translation>
    </message>
    <message>
        <source>Music player</source>
        <translation>Musikspieler</translation>
    </message>
    <message>
        <source>Music panel</source>
        <translation>Musikleiste</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>The eight best results on this machine, best first, each with its name and score.</source>
        <translation>Die acht besten Ergebnisse auf diesem Rechner, das beste zuerst, jeweils mit Namen und Punktzahl.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>High Score: type your name for the table.</source>
        <translation>Sie haben einen Platz in der Bestenliste erreicht. Geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>YesNoKeys</name>
    <message>
        <source>Y</source>
        <comment>The letter that answers Yes on the yes/no cards: one capital letter</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>%1 for yes, N for no.</source>
        <comment>Spoken after a yes/no card&apos;s question; %1 is the yes letter</comment>
        <translation>%1 für Ja, N für Nein.</translation>
    </message>
</context>
</TS>
