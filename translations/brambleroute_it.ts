<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Board</name>
    <message>
        <source>knight</source>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitata</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>The knight ended on %1. Score %2. No move left.</source>
        <translation>Il cavallo si è fermato su %1. Punteggio: %2. Nessuna mossa rimasta.</translation>
    </message>
    <message>
        <source>No move left.</source>
        <translation>Nessuna mossa rimasta.</translation>
    </message>
    <message>
        <source>Moves: %1.</source>
        <translation>Mosse: %1.</translation>
    </message>
    <message>
        <source>%1 is not a knight&apos;s move.</source>
        <translation>%1 non è una mossa del cavallo.</translation>
    </message>
    <message>
        <source>Score %1, place %2 of %3.</source>
        <translation>Punteggio: %1, posto %2 su %3.</translation>
    </message>
    <message>
        <source>%1 saved in place %2 of %3.</source>
        <translation>%1 salvato al posto %2 su %3.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>The patterns: two squares across and one up or down, or two squares up or down and one across.</source>
        <translation>Gli schemi: due case di lato e una in alto o in basso, oppure due case in alto o in basso e una di lato.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Move your knight around the game board, landing on as many squares as possible.</source>
        <translation>Muovere il cavallo sulla scacchiera toccando quante più case possibile.</translation>
    </message>
    <message>
        <source>Valid moves</source>
        <translation>Mosse valide</translation>
    </message>
    <message>
        <source>Moves are made using the patterns below.</source>
        <translation>Si muove secondo gli schemi qui sotto.</translation>
    </message>
    <message>
        <source>Devised by the Brambleroute developers</source>
        <translation>Ideato dagli autori di Brambleroute</translation>
    </message>
    <message>
        <source>Begun as a pencil puzzle in 1994, first played on a home computer in 1996 and rewritten for the desktop in 1999; version 1.1 adds sound, music and a table of high scores.</source>
        <translation>Nato nel 1994 come rompicapo su carta, giocato su un home computer dal 1996 e riscritto per il desktop nel 1999; la versione 1.1 aggiunge suoni, musica e i punteggi migliori.</translation>
    </message>
    <message>
        <source>Marrowfield
Released under the MIT licence
© 2026 the Brambleroute developers
www.marrowfield.example</source>
        <translation>Marrowfield
Distribuito con licenza MIT
© 2026 gli autori di Brambleroute
www.marrowfield.example</translation>
    </message>
    <message>
        <source>Do you want to
start a new game?</source>
        <translation>Iniziare una
nuova partita?</translation>
    </message>
    <message>
        <source>Do you really want
to quit Brambleroute?</source>
        <translation>Uscire davvero
da Brambleroute?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FINE GIOCO</translation>
    </message>
    <message>
        <source>Would you like to play
Brambleroute again?</source>
        <translation>Giocare ancora
a Brambleroute?</translation>
    </message>
    <message>
        <source>A puzzle by the
Brambleroute developers</source>
        <translation>Un rompicapo degli
sviluppatori di Brambleroute</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Fame</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Informazioni su Brambleroute</translation>
    </message>
    <message>
        <source>New game?</source>
        <translation>Nuova partita?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Uscire?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Giocare ancora?</translation>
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
        <translation>Giro del cavallo</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares of the board as you can</source>
        <extracomment>The desktop entry&apos;s Comment, a menu&apos;s hint.</extracomment>
        <translation>Guidare un cavallo degli scacchi su quante più case possibile della scacchiera</translation>
    </message>
    <message>
        <source>knight;chess;tour;puzzle;</source>
        <extracomment>The desktop entry&apos;s search words: any number of them, each followed by a semicolon.</extracomment>
        <translation>cavallo;scacchi;giro del cavallo;rompicapo;</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares as you can</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Guidare un cavallo su quante più case possibile</translation>
    </message>
    <message>
        <source>Brambleroute is a knight&apos;s-tour puzzle. A chess knight starts on a square of an eight by eight board; each click on a square a knight&apos;s move away makes it jump there, and the square it leaves is closed for the rest of the game.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Brambleroute è un rompicapo sul giro del cavallo. Un cavallo degli scacchi parte da una casa di una scacchiera di otto per otto; ogni clic su una casa a una mossa di cavallo di distanza lo fa saltare lì, e la casa che lascia resta chiusa fino alla fine della partita.</translation>
    </message>
    <message>
        <source>The game ends when the knight has no open square left to reach. Every square the knight stood on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a table of fame.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>La partita finisce quando il cavallo non può più raggiungere nessuna casa libera. Conta ogni casa su cui il cavallo si è fermato, quindi un giro perfetto vale 64 punti; gli otto migliori risultati del computer sono conservati in una tabella dei punteggi migliori.</translation>
    </message>
    <message>
        <source>knight</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>chess</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>scacchi</translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>giro del cavallo</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>rompicapo</translation>
    </message>
    <message>
        <source>The Brambleroute developers</source>
        <extracomment>The software centre&apos;s name of the program&apos;s makers.</extracomment>
        <translation>Gli autori di Brambleroute</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the MIDI file</source>
        <translation>Impossibile aprire il file MIDI</translation>
    </message>
    <message>
        <source>The MIDI file is too big: more than 16 MB</source>
        <translation>Il file MIDI è troppo grande: più di 16 MB</translation>
    </message>
    <message>
        <source>The MIDI file could not be checked within 2 seconds</source>
        <translation>Non è stato possibile controllare il file MIDI entro 2 secondi</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk gives a negative length</source>
        <translation>Il file MIDI è danneggiato: un blocco indica una lunghezza negativa</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk runs past the end of the file</source>
        <translation>Il file MIDI è danneggiato: un blocco va oltre la fine del file</translation>
    </message>
    <message>
        <source>The MIDI file has a chunk of an unknown kind where a track should be</source>
        <translation>Il file MIDI contiene un blocco di tipo sconosciuto dove dovrebbe esserci una traccia</translation>
    </message>
    <message>
        <source>The piece has more than 127 tracks, more than the player can take</source>
        <translation>Il brano ha più di 127 tracce, più di quante il lettore ne possa gestire</translation>
    </message>
    <message>
        <source>The piece never ends: its position would run past 2147483647 ticks</source>
        <translation>Il brano non finisce mai: la sua posizione andrebbe oltre 2147483647 tick</translation>
    </message>
    <message>
        <source>The piece never advances: its header gives 0 ticks a quarter note</source>
        <translation>Il brano non avanza mai: la sua intestazione indica 0 tick per semiminima</translation>
    </message>
    <message>
        <source>The piece never advances: it sets a tempo of 0</source>
        <translation>Il brano non avanza mai: imposta un tempo di 0</translation>
    </message>
    <message>
        <source>The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale</source>
        <translation>La musica è stata fermata: il sintetizzatore ha prodotto campioni infiniti o ben oltre il fondo scala</translation>
    </message>
    <message>
        <source>No sound font for the music at %1; install the package %2 or name a font file in BRAMBLEROUTE_SOUNDFONT</source>
        <translation>Nessun SoundFont per la musica in %1; installare il pacchetto %2 o indicare un file SoundFont in BRAMBLEROUTE_SOUNDFONT</translation>
    </message>
    <message>
        <source>The sound font %1 could not be loaded: %2</source>
        <translation>Non è stato possibile caricare il SoundFont %1: %2</translation>
    </message>
    <message>
        <source>it is not a SoundFont 2 file</source>
        <translation>non è un file SoundFont 2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Empty JPEG picture</source>
        <translation>Immagine JPEG vuota</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture</source>
        <translation>Immagine JPEG non supportata</translation>
    </message>
    <message>
        <source>No sound output for the music: %1</source>
        <translation>Nessuna uscita audio per la musica: %1</translation>
    </message>
    <message>
        <source>The MIDI file is empty</source>
        <translation>Il file MIDI è vuoto</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: it ends inside its header</source>
        <translation>Il file MIDI è danneggiato: finisce a metà della sua intestazione</translation>
    </message>
    <message>
        <source>The MIDI file has no track: there is no music in it</source>
        <translation>Il file MIDI non ha tracce: non contiene musica</translation>
    </message>
    <message>
        <source>The music was stopped: there was not enough memory for it</source>
        <translation>La musica è stata fermata: la memoria non bastava</translation>
    </message>
    <message>
        <source>The music program did not get ready within 5 seconds</source>
        <translation>Il programma della musica non è stato pronto entro 5 secondi</translation>
    </message>
    <message>
        <source>The music program ended unexpectedly</source>
        <translation>Il programma della musica è terminato in modo inatteso</translation>
    </message>
    <message>
        <source>The music program stopped answering</source>
        <translation>Il programma della musica non risponde più</translation>
    </message>
    <message>
        <source>The music program sent something that is not a notice: %1</source>
        <translation>Il programma della musica ha inviato qualcosa che non è un avviso: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the synthesiser&apos;s own words</comment>
        <translation>Questo file non si può leggere come musica MIDI (%1)</translation>
    </message>
    <message>
        <source>The music program was sent a request it does not know: %1</source>
        <translation>Al programma della musica è stata inviata una richiesta che non conosce: %1</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vuoto</translation>
    </message>
</context>
<context>
    <name>MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>File MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start a new game</source>
        <translation>Avvia una nuova partita</translation>
    </message>
    <message>
        <source>Control the Music</source>
        <translation>Controlla la musica</translation>
    </message>
    <message>
        <source>The High Scores</source>
        <translation>I punteggi migliori</translation>
    </message>
    <message>
        <source>The Simple Rules of Brambleroute</source>
        <translation>Le semplici regole di Brambleroute</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Informazioni su Brambleroute</translation>
    </message>
    <message>
        <source>Quit Playing</source>
        <translation>Esce dal gioco</translation>
    </message>
    <message>
        <source>Select MIDI file</source>
        <translation>Seleziona un file MIDI</translation>
    </message>
    <message>
        <source>Select Midi file</source>
        <translation>Seleziona un file MIDI</translation>
    </message>
    <message>
        <source>Sugest Move</source>
        <translation>Suggerisci una mossa</translation>
    </message>
    <message>
        <source>This is for future creation :)</source>
        <translation>Arriverà in una versione futura :)</translation>
    </message>
    <message>
        <source>The Knight</source>
        <translation>Il cavallo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Not a recognized file format</source>
        <translation>Formato di file non riconosciuto</translation>
    </message>
    <message>
        <source>Music player</source>
        <translation>Lettore musicale</translation>
    </message>
    <message>
        <source>Music panel</source>
        <translation>Pannello della musica</translation>
    </message>
    <message>
        <source>The music panel is shown.</source>
        <translation>Il pannello della musica è visibile.</translation>
    </message>
    <message>
        <source>The music panel is hidden.</source>
        <translation>Il pannello della musica è nascosto.</translation>
    </message>
    <message>
        <source>%1 is ready to play.</source>
        <translation>%1 è pronto per la riproduzione.</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>The eight best results on this machine, best first, each with its name and score.</source>
        <translation>Gli otto migliori risultati su questo computer, il migliore per primo, ciascuno con nome e punteggio.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTI</translation>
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
        <translation>Record: inserire il proprio nome per la tabella.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Inserire il proprio nome</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nome del giocatore</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>%1 for yes, N for no.</source>
        <comment>Spoken after a yes/no card&apos;s question; %1 is the yes letter</comment>
        <translation>%1 per sì, N per no.</translation>
    </message>
</context>
</TS>
