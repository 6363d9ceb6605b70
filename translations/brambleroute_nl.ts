<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Board</name>
    <message>
        <source>knight</source>
        <translation>paard</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>bezocht</translation>
    </message>
    <message>
        <source>open</source>
        <translation>vrij</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>The knight ended on %1. Score %2. No move left.</source>
        <translation>Het paard eindigde op %1. Score: %2. Geen zet meer mogelijk.</translation>
    </message>
    <message>
        <source>No move left.</source>
        <translation>Geen zet meer mogelijk.</translation>
    </message>
    <message>
        <source>Moves: %1.</source>
        <translation>Zetten: %1.</translation>
    </message>
    <message>
        <source>%1 is not a knight&apos;s move.</source>
        <translation>%1 is geen paardensprong.</translation>
    </message>
    <message>
        <source>Score %1, place %2 of %3.</source>
        <translation>Score: %1, plaats %2 van %3.</translation>
    </message>
    <message>
        <source>%1 saved in place %2 of %3.</source>
        <translation>%1 opgeslagen op plaats %2 van %3.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>The patterns: two squares across and one up or down, or two squares up or down and one across.</source>
        <translation>De patronen: twee velden opzij en één omhoog of omlaag, of twee velden omhoog of omlaag en één opzij.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Move your knight around the game board, landing on as many squares as possible.</source>
        <translation>Beweeg uw paard over het bord en kom op zoveel mogelijk velden.</translation>
    </message>
    <message>
        <source>Valid moves</source>
        <translation>Geldige zetten</translation>
    </message>
    <message>
        <source>Moves are made using the patterns below.</source>
        <translation>Er wordt gezet volgens de patronen hieronder.</translation>
    </message>
    <message>
        <source>Devised by the Brambleroute developers</source>
        <translation>Bedacht door de makers van Brambleroute</translation>
    </message>
    <message>
        <source>Begun as a pencil puzzle in 1994, first played on a home computer in 1996 and rewritten for the desktop in 1999; version 1.1 adds sound, music and a table of high scores.</source>
        <translation>In 1994 begonnen als puzzel op papier, in 1996 voor het eerst gespeeld op een thuiscomputer en in 1999 herschreven voor de desktop; versie 1.1 voegt geluid, muziek en een lijst met topscores toe.</translation>
    </message>
    <message>
        <source>Marrowfield
Released under the MIT licence
© 2026 the Brambleroute developers
www.marrowfield.example</source>
        <translation>Marrowfield
Uitgebracht onder de MIT-licentie
© 2026 de makers van Brambleroute
www.marrowfield.example</translation>
    </message>
    <message>
        <source>Do you want to
start a new game?</source>
        <translation>Wilt u een nieuw
spel beginnen?</translation>
    </message>
    <message>
        <source>Do you really want
to quit Brambleroute?</source>
        <translation>Wilt u Brambleroute
werkelijk afsluiten?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>AFGELOPEN</translation>
    </message>
    <message>
        <source>Would you like to play
Brambleroute again?</source>
        <translation>Wilt u Brambleroute
nog eens spelen?</translation>
    </message>
    <message>
        <source>A puzzle by the
Brambleroute developers</source>
        <translation>Een puzzel van de
makers van Brambleroute</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Fame</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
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
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Over Brambleroute</translation>
    </message>
    <message>
        <source>New game?</source>
        <translation>Nieuw spel?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Afsluiten?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Opnieuw spelen?</translation>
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
        <translation>Paardensprong</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares of the board as you can</source>
        <extracomment>The desktop entry&apos;s Comment, a menu&apos;s hint.</extracomment>
        <translation>Leid een schaakpaard over zoveel mogelijk velden van het bord</translation>
    </message>
    <message>
        <source>knight;chess;tour;puzzle;</source>
        <extracomment>The desktop entry&apos;s search words: any number of them, each followed by a semicolon.</extracomment>
        <translation>paard;schaken;paardensprong;puzzel;</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares as you can</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Leid een schaakpaard over zoveel mogelijk velden</translation>
    </message>
    <message>
        <source>Brambleroute is a knight&apos;s-tour puzzle. A chess knight starts on a square of an eight by eight board; each click on a square a knight&apos;s move away makes it jump there, and the square it leaves is closed for the rest of the game.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Brambleroute is een paardensprongpuzzel. Een schaakpaard begint op een veld van een bord van acht bij acht; elke klik op een veld dat een paardensprong verderop ligt, laat het daarheen springen, en het veld dat het verlaat, blijft de rest van het spel gesloten.</translation>
    </message>
    <message>
        <source>The game ends when the knight has no open square left to reach. Every square the knight stood on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a table of fame.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Het spel is afgelopen wanneer het paard geen vrij veld meer kan bereiken. Elk veld waarop het paard stond, telt mee, dus een volmaakte paardensprong levert 64 punten op; de acht beste resultaten van de computer worden bewaard in een lijst met topscores.</translation>
    </message>
    <message>
        <source>knight</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>paard</translation>
    </message>
    <message>
        <source>chess</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>schaken</translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>paardensprong</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>puzzel</translation>
    </message>
    <message>
        <source>The Brambleroute developers</source>
        <extracomment>The software centre&apos;s name of the program&apos;s makers.</extracomment>
        <translation>De makers van Brambleroute</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan de gegevens voor ‘%1’ niet opslaan</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Geen MCI-apparaat geopend</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Onbekende foutcode</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the MIDI file</source>
        <translation>Kan het MIDI-bestand niet openen</translation>
    </message>
    <message>
        <source>The MIDI file is too big: more than 16 MB</source>
        <translation>Het MIDI-bestand is te groot: meer dan 16 MB</translation>
    </message>
    <message>
        <source>The MIDI file could not be checked within 2 seconds</source>
        <translation>Het MIDI-bestand kon niet binnen 2 seconden worden gecontroleerd</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk gives a negative length</source>
        <translation>Het MIDI-bestand is beschadigd: een blok geeft een negatieve lengte op</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk runs past the end of the file</source>
        <translation>Het MIDI-bestand is beschadigd: een blok loopt voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>The MIDI file has a chunk of an unknown kind where a track should be</source>
        <translation>Het MIDI-bestand bevat een blok van onbekende soort waar een spoor hoort te staan</translation>
    </message>
    <message>
        <source>The piece has more than 127 tracks, more than the player can take</source>
        <translation>Het stuk heeft meer dan 127 sporen, meer dan de speler aankan</translation>
    </message>
    <message>
        <source>The piece never ends: its position would run past 2147483647 ticks</source>
        <translation>Het stuk eindigt nooit: zijn positie zou voorbij 2147483647 ticks lopen</translation>
    </message>
    <message>
        <source>The piece never advances: its header gives 0 ticks a quarter note</source>
        <translation>Het stuk komt nooit vooruit: de kop geeft 0 ticks per kwartnoot op</translation>
    </message>
    <message>
        <source>The piece never advances: it sets a tempo of 0</source>
        <translation>Het stuk komt nooit vooruit: het stelt een tempo van 0 in</translation>
    </message>
    <message>
        <source>The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale</source>
        <translation>De muziek is gestopt: de synthesizer gaf samples die oneindig zijn of ver boven het volle bereik liggen</translation>
    </message>
    <message>
        <source>No sound font for the music at %1; install the package %2 or name a font file in BRAMBLEROUTE_SOUNDFONT</source>
        <translation>Geen SoundFont voor de muziek in %1; installeer het pakket %2 of geef een SoundFont-bestand op in BRAMBLEROUTE_SOUNDFONT</translation>
    </message>
    <message>
        <source>The sound font %1 could not be loaded: %2</source>
        <translation>Het SoundFont %1 kon niet worden geladen: %2</translation>
    </message>
    <message>
        <source>it is not a SoundFont 2 file</source>
        <translation>het is geen SoundFont 2-bestand</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Kan de afbeelding %1 niet lezen</translation>
    </message>
    <message>
        <source>Empty JPEG picture</source>
        <translation>Lege JPEG-afbeelding</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture</source>
        <translation>Niet-ondersteunde JPEG-afbeelding</translation>
    </message>
    <message>
        <source>No sound output for the music: %1</source>
        <translation>Geen geluidsuitvoer voor de muziek: %1</translation>
    </message>
    <message>
        <source>The MIDI file is empty</source>
        <translation>Het MIDI-bestand is leeg</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: it ends inside its header</source>
        <translation>Het MIDI-bestand is beschadigd: het houdt op midden in de kop</translation>
    </message>
    <message>
        <source>The MIDI file has no track: there is no music in it</source>
        <translation>Het MIDI-bestand heeft geen spoor: er staat geen muziek in</translation>
    </message>
    <message>
        <source>The music was stopped: there was not enough memory for it</source>
        <translation>De muziek is gestopt: er was niet genoeg geheugen voor</translation>
    </message>
    <message>
        <source>The music program did not get ready within 5 seconds</source>
        <translation>Het muziekprogramma was niet binnen 5 seconden klaar</translation>
    </message>
    <message>
        <source>The music program ended unexpectedly</source>
        <translation>Het muziekprogramma is onverwacht gestopt</translation>
    </message>
    <message>
        <source>The music program stopped answering</source>
        <translation>Het muziekprogramma reageert niet meer</translation>
    </message>
    <message>
        <source>The music program sent something that is not a notice: %1</source>
        <translation>Het muziekprogramma stuurde iets dat geen melding is: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the synthesiser&apos;s own words</comment>
        <translation>Dit bestand kan niet als MIDI-muziek worden gelezen (%1)</translation>
    </message>
    <message>
        <source>The music program was sent a request it does not know: %1</source>
        <translation>Het muziekprogramma kreeg een verzoek dat het niet kent: %1</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. leeg</translation>
    </message>
</context>
<context>
    <name>MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>MIDI-bestanden (*.mid)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start a new game</source>
        <translation>Een nieuw spel beginnen</translation>
    </message>
    <message>
        <source>Control the Music</source>
        <translation>De muziek bedienen</translation>
    </message>
    <message>
        <source>The High Scores</source>
        <translation>De topscores</translation>
    </message>
    <message>
        <source>The Simple Rules of Brambleroute</source>
        <translation>De eenvoudige regels van Brambleroute</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Over Brambleroute</translation>
    </message>
    <message>
        <source>Quit Playing</source>
        <translation>Stoppen met spelen</translation>
    </message>
    <message>
        <source>Select MIDI file</source>
        <translation>MIDI-bestand kiezen</translation>
    </message>
    <message>
        <source>Select Midi file</source>
        <translation>MIDI-bestand kiezen</translation>
    </message>
    <message>
        <source>Sugest Move</source>
        <translation>Zet voorstellen</translation>
    </message>
    <message>
        <source>This is for future creation :)</source>
        <translation>Dit komt in een latere versie :)</translation>
    </message>
    <message>
        <source>The Knight</source>
        <translation>Het paard</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Not a recognized file format</source>
        <translation>Onbekende bestandsindeling</translation>
    </message>
    <message>
        <source>Music player</source>
        <translation>Muziekspeler</translation>
    </message>
    <message>
        <source>Music panel</source>
        <translation>Muziekpaneel</translation>
    </message>
    <message>
        <source>The music panel is shown.</source>
        <translation>Het muziekpaneel wordt getoond.</translation>
    </message>
    <message>
        <source>The music panel is hidden.</source>
        <translation>Het muziekpaneel is verborgen.</translation>
    </message>
    <message>
        <source>%1 is ready to play.</source>
        <translation>%1 is klaar om af te spelen.</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>The eight best results on this machine, best first, each with its name and score.</source>
        <translation>De acht beste resultaten op deze computer, de beste eerst, elk met naam en score.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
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
        <translation>Topscore: typ uw naam voor de lijst.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Voer uw naam in</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Uw naam</translation>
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
        <translation>%1 voor ja, N voor nee.</translation>
    </message>
</context>
</TS>
