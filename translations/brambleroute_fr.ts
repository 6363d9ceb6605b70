<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Board</name>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitée</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>The knight ended on %1. Score %2. No move left.</source>
        <translation>Le cavalier s&apos;est arrêté sur %1. Score&#xa0;: %2. Plus aucun coup possible.</translation>
    </message>
    <message>
        <source>No move left.</source>
        <translation>Plus aucun coup possible.</translation>
    </message>
    <message>
        <source>Moves: %1.</source>
        <translation>Coups&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is not a knight&apos;s move.</source>
        <translation>%1 n&apos;est pas un saut de cavalier.</translation>
    </message>
    <message>
        <source>Score %1, place %2 of %3.</source>
        <translation>Score&#xa0;: %1, place %2 sur %3.</translation>
    </message>
    <message>
        <source>%1 saved in place %2 of %3.</source>
        <translation>%1 enregistré à la place %2 sur %3.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>The patterns: two squares across and one up or down, or two squares up or down and one across.</source>
        <translation>Les figures&#xa0;: deux cases sur le côté et une vers le haut ou le bas, ou deux cases vers le haut ou le bas et une sur le côté.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>But</translation>
    </message>
    <message>
        <source>Move your knight around the game board, landing on as many squares as possible.</source>
        <translation>Déplacez votre cavalier sur l&apos;échiquier en visitant autant de cases que possible.</translation>
    </message>
    <message>
        <source>Valid moves</source>
        <translation>Coups valides</translation>
    </message>
    <message>
        <source>Moves are made using the patterns below.</source>
        <translation>Les coups suivent les figures ci-dessous.</translation>
    </message>
    <message>
        <source>Devised by the Brambleroute developers</source>
        <translation>Conçu par les auteurs de Brambleroute</translation>
    </message>
    <message>
        <source>Begun as a pencil puzzle in 1994, first played on a home computer in 1996 and rewritten for the desktop in 1999; version 1.1 adds sound, music and a table of high scores.</source>
        <translation>Né en 1994 comme casse-tête sur papier, joué dès 1996 sur un ordinateur familial et réécrit pour le bureau en 1999&#xa0;; la version 1.1 ajoute le son, la musique et les meilleurs scores.</translation>
    </message>
    <message>
        <source>Marrowfield
Released under the MIT licence
© 2026 the Brambleroute developers
www.marrowfield.example</source>
        <translation>Marrowfield
Publié sous la licence MIT
© 2026 les auteurs de Brambleroute
www.marrowfield.example</translation>
    </message>
    <message>
        <source>Do you want to
start a new game?</source>
        <translation>Voulez-vous commencer
une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want
to quit Brambleroute?</source>
        <translation>Voulez-vous vraiment
quitter Brambleroute&#xa0;?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Would you like to play
Brambleroute again?</source>
        <translation>Voulez-vous rejouer
à Brambleroute&#xa0;?</translation>
    </message>
    <message>
        <source>A puzzle by the
Brambleroute developers</source>
        <translation>Un casse-tête des
développeurs de Brambleroute</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Fame</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>À propos de Brambleroute</translation>
    </message>
    <message>
        <source>New game?</source>
        <translation>Nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A card&apos;s heading and the text under it, read as one</comment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Course du cavalier</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares of the board as you can</source>
        <extracomment>The desktop entry&apos;s Comment, a menu&apos;s hint.</extracomment>
        <translation>Menez un cavalier sur autant de cases de l&apos;échiquier que possible</translation>
    </message>
    <message>
        <source>knight;chess;tour;puzzle;</source>
        <extracomment>The desktop entry&apos;s search words: any number of them, each followed by a semicolon.</extracomment>
        <translation>cavalier;échecs;course du cavalier;casse-tête;réflexion;</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares as you can</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Menez un cavalier sur autant de cases que possible</translation>
    </message>
    <message>
        <source>Brambleroute is a knight&apos;s-tour puzzle. A chess knight starts on a square of an eight by eight board; each click on a square a knight&apos;s move away makes it jump there, and the square it leaves is closed for the rest of the game.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Brambleroute est un casse-tête de la course du cavalier. Un cavalier part d&apos;une case d&apos;un échiquier de huit cases sur huit&#xa0;; chaque clic sur une case située à un saut de cavalier l&apos;y fait sauter, et la case qu&apos;il quitte reste fermée jusqu&apos;à la fin de la partie.</translation>
    </message>
    <message>
        <source>The game ends when the knight has no open square left to reach. Every square the knight stood on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a table of fame.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>La partie se termine quand le cavalier ne peut plus atteindre aucune case libre. Chaque case où le cavalier s&apos;est posé compte, une course parfaite rapporte donc 64&#xa0;points&#xa0;; les huit meilleurs résultats de l&apos;ordinateur sont gardés dans un tableau des meilleurs scores.</translation>
    </message>
    <message>
        <source>knight</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>chess</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>échecs</translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>course du cavalier</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>casse-tête</translation>
    </message>
    <message>
        <source>The Brambleroute developers</source>
        <extracomment>The software centre&apos;s name of the program&apos;s makers.</extracomment>
        <translation>Les auteurs de Brambleroute</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the MIDI file</source>
        <translation>Impossible d&apos;ouvrir le fichier MIDI</translation>
    </message>
    <message>
        <source>The MIDI file is too big: more than 16 MB</source>
        <translation>Le fichier MIDI est trop gros&#xa0;: plus de 16&#xa0;Mo</translation>
    </message>
    <message>
        <source>The MIDI file could not be checked within 2 seconds</source>
        <translation>Le fichier MIDI n&apos;a pas pu être vérifié en 2&#xa0;secondes</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk gives a negative length</source>
        <translation>Le fichier MIDI est endommagé&#xa0;: un bloc indique une longueur négative</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk runs past the end of the file</source>
        <translation>Le fichier MIDI est endommagé&#xa0;: un bloc dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>The MIDI file has a chunk of an unknown kind where a track should be</source>
        <translation>Le fichier MIDI contient un bloc de type inconnu à la place d&apos;une piste</translation>
    </message>
    <message>
        <source>The piece has more than 127 tracks, more than the player can take</source>
        <translation>Le morceau a plus de 127&#xa0;pistes, plus que le lecteur ne peut en prendre</translation>
    </message>
    <message>
        <source>The piece never ends: its position would run past 2147483647 ticks</source>
        <translation>Le morceau ne finit jamais&#xa0;: sa position dépasserait 2147483647&#xa0;tics</translation>
    </message>
    <message>
        <source>The piece never advances: its header gives 0 ticks a quarter note</source>
        <translation>Le morceau n&apos;avance jamais&#xa0;: son en-tête indique 0&#xa0;tic par noire</translation>
    </message>
    <message>
        <source>The piece never advances: it sets a tempo of 0</source>
        <translation>Le morceau n&apos;avance jamais&#xa0;: il fixe un tempo de 0</translation>
    </message>
    <message>
        <source>The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale</source>
        <translation>La musique a été arrêtée&#xa0;: le synthétiseur a produit des échantillons infinis ou bien au-delà de la pleine échelle</translation>
    </message>
    <message>
        <source>No sound font for the music at %1; install the package %2 or name a font file in BRAMBLEROUTE_SOUNDFONT</source>
        <translation>Aucun SoundFont pour la musique dans %1&#xa0;; installez le paquet %2 ou indiquez un fichier SoundFont dans BRAMBLEROUTE_SOUNDFONT</translation>
    </message>
    <message>
        <source>The sound font %1 could not be loaded: %2</source>
        <translation>Le SoundFont %1 n&apos;a pas pu être chargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a SoundFont 2 file</source>
        <translation>ce n&apos;est pas un fichier SoundFont 2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Impossible de lire l&apos;image %1</translation>
    </message>
    <message>
        <source>Empty JPEG picture</source>
        <translation>Image JPEG vide</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture</source>
        <translation>Image JPEG non prise en charge</translation>
    </message>
    <message>
        <source>No sound output for the music: %1</source>
        <translation>Aucune sortie son pour la musique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The MIDI file is empty</source>
        <translation>Le fichier MIDI est vide</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: it ends inside its header</source>
        <translation>Le fichier MIDI est endommagé&#xa0;: il s&apos;arrête au milieu de son en-tête</translation>
    </message>
    <message>
        <source>The MIDI file has no track: there is no music in it</source>
        <translation>Le fichier MIDI n&apos;a aucune piste&#xa0;: il ne contient pas de musique</translation>
    </message>
    <message>
        <source>The music was stopped: there was not enough memory for it</source>
        <translation>La musique a été arrêtée&#xa0;: la mémoire ne suffisait pas</translation>
    </message>
    <message>
        <source>The music program did not get ready within 5 seconds</source>
        <translation>Le programme de musique n&apos;a pas été prêt en 5&#xa0;secondes</translation>
    </message>
    <message>
        <source>The music program ended unexpectedly</source>
        <translation>Le programme de musique s&apos;est arrêté de façon inattendue</translation>
    </message>
    <message>
        <source>The music program stopped answering</source>
        <translation>Le programme de musique ne répond plus</translation>
    </message>
    <message>
        <source>The music program sent something that is not a notice: %1</source>
        <translation>Le programme de musique a envoyé autre chose qu&apos;un message&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the synthesiser&apos;s own words</comment>
        <translation>Ce fichier ne peut pas être lu comme musique MIDI (%1)</translation>
    </message>
    <message>
        <source>The music program was sent a request it does not know: %1</source>
        <translation>Le programme de musique a reçu une demande qu&apos;il ne connaît pas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vide</translation>
    </message>
</context>
<context>
    <name>MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Fichiers MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Control the Music</source>
        <translation>Contrôler la musique</translation>
    </message>
    <message>
        <source>The High Scores</source>
        <translation>Les meilleurs scores</translation>
    </message>
    <message>
        <source>The Simple Rules of Brambleroute</source>
        <translation>Les règles simples de Brambleroute</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>À propos de Brambleroute</translation>
    </message>
    <message>
        <source>Quit Playing</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>Select MIDI file</source>
        <translation>Choisir un fichier MIDI</translation>
    </message>
    <message>
        <source>Select Midi file</source>
        <translation>Choisir un fichier MIDI</translation>
    </message>
    <message>
        <source>Sugest Move</source>
        <translation>Suggérer un coup</translation>
    </message>
    <message>
        <source>This is for future creation :)</source>
        <translation>Ce sera pour une version future :)</translation>
    </message>
    <message>
        <source>The Knight</source>
        <translation>Le cavalier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Not a recognized file format</source>
        <translation>Format de fichier non reconnu</translation>
    </message>
    <message>
        <source>Music player</source>
        <translation>Lecteur de musique</translation>
    </message>
    <message>
        <source>Music panel</source>
        <translation>Panneau de musique</translation>
    </message>
    <message>
        <source>The music panel is shown.</source>
        <translation>Le panneau de musique est affiché.</translation>
    </message>
    <message>
        <source>The music panel is hidden.</source>
        <translation>Le panneau de musique est masqué.</translation>
    </message>
    <message>
        <source>%1 is ready to play.</source>
        <translation>%1 est prêt à être joué.</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>The eight best results on this machine, best first, each with its name and score.</source>
        <translation>Les huit meilleurs résultats sur cet ordinateur, le meilleur en premier, chacun avec son nom et son score.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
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
        <translation>Meilleur score&#xa0;: saisissez votre nom pour le tableau.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>%1 for yes, N for no.</source>
        <comment>Spoken after a yes/no card&apos;s question; %1 is the yes letter</comment>
        <translation>%1 pour oui, N pour non.</translation>
    </message>
</context>
</TS>
