<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Board</name>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitada</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>The knight ended on %1. Score %2. No move left.</source>
        <translation>El caballo terminó en %1. Puntuación: %2. No queda ningún movimiento.</translation>
    </message>
    <message>
        <source>No move left.</source>
        <translation>No queda ningún movimiento.</translation>
    </message>
    <message>
        <source>Moves: %1.</source>
        <translation>Movimientos: %1.</translation>
    </message>
    <message>
        <source>%1 is not a knight&apos;s move.</source>
        <translation>%1 no es un movimiento de caballo.</translation>
    </message>
    <message>
        <source>Score %1, place %2 of %3.</source>
        <translation>Puntuación: %1, puesto %2 de %3.</translation>
    </message>
    <message>
        <source>%1 saved in place %2 of %3.</source>
        <translation>%1 guardado en el puesto %2 de %3.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>The patterns: two squares across and one up or down, or two squares up or down and one across.</source>
        <translation>Los patrones: dos casillas a un lado y una arriba o abajo, o dos casillas arriba o abajo y una a un lado.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Move your knight around the game board, landing on as many squares as possible.</source>
        <translation>Mueva el caballo por el tablero y pase por tantas casillas como pueda.</translation>
    </message>
    <message>
        <source>Valid moves</source>
        <translation>Movimientos válidos</translation>
    </message>
    <message>
        <source>Moves are made using the patterns below.</source>
        <translation>Se mueve según los patrones de abajo.</translation>
    </message>
    <message>
        <source>Devised by the Brambleroute developers</source>
        <translation>Ideado por los autores de Brambleroute</translation>
    </message>
    <message>
        <source>Begun as a pencil puzzle in 1994, first played on a home computer in 1996 and rewritten for the desktop in 1999; version 1.1 adds sound, music and a table of high scores.</source>
        <translation>Nació en 1994 como pasatiempo de lápiz y papel, se jugó en un ordenador doméstico desde 1996 y se reescribió para el escritorio en 1999; la versión 1.1 añade sonido, música y puntuaciones.</translation>
    </message>
    <message>
        <source>Marrowfield
Released under the MIT licence
© 2026 the Brambleroute developers
www.marrowfield.example</source>
        <translation>Marrowfield
Publicado bajo la licencia MIT
© 2026 los autores de Brambleroute
www.marrowfield.example</translation>
    </message>
    <message>
        <source>Do you want to
start a new game?</source>
        <translation>¿Quiere comenzar
una nueva partida?</translation>
    </message>
    <message>
        <source>Do you really want
to quit Brambleroute?</source>
        <translation>¿Seguro que quiere
salir de Brambleroute?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SE ACABÓ</translation>
    </message>
    <message>
        <source>Would you like to play
Brambleroute again?</source>
        <translation>¿Quiere volver a jugar
a Brambleroute?</translation>
    </message>
    <message>
        <source>A puzzle by the
Brambleroute developers</source>
        <translation>Un pasatiempo de los
autores de Brambleroute</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Fame</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Reglas</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Acerca de Brambleroute</translation>
    </message>
    <message>
        <source>New game?</source>
        <translation>¿Nueva partida?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>¿Jugar otra vez?</translation>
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
        <translation>Recorrido del caballo</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares of the board as you can</source>
        <extracomment>The desktop entry&apos;s Comment, a menu&apos;s hint.</extracomment>
        <translation>Lleve un caballo de ajedrez por tantas casillas del tablero como pueda</translation>
    </message>
    <message>
        <source>knight;chess;tour;puzzle;</source>
        <extracomment>The desktop entry&apos;s search words: any number of them, each followed by a semicolon.</extracomment>
        <translation>caballo;ajedrez;recorrido del caballo;rompecabezas;</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares as you can</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Lleve un caballo de ajedrez por tantas casillas como pueda</translation>
    </message>
    <message>
        <source>Brambleroute is a knight&apos;s-tour puzzle. A chess knight starts on a square of an eight by eight board; each click on a square a knight&apos;s move away makes it jump there, and the square it leaves is closed for the rest of the game.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Brambleroute es un pasatiempo del recorrido del caballo. Un caballo de ajedrez empieza en una casilla de un tablero de ocho por ocho; cada clic en una casilla a un salto de caballo lo hace saltar allí, y la casilla que deja queda cerrada hasta el final de la partida.</translation>
    </message>
    <message>
        <source>The game ends when the knight has no open square left to reach. Every square the knight stood on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a table of fame.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>La partida termina cuando el caballo ya no puede alcanzar ninguna casilla libre. Cuenta cada casilla en la que estuvo el caballo, así que un recorrido perfecto da 64 puntos; los ocho mejores resultados del equipo se guardan en una tabla de puntuaciones.</translation>
    </message>
    <message>
        <source>knight</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>caballo</translation>
    </message>
    <message>
        <source>chess</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>ajedrez</translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>recorrido del caballo</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>rompecabezas</translation>
    </message>
    <message>
        <source>The Brambleroute developers</source>
        <extracomment>The software centre&apos;s name of the program&apos;s makers.</extracomment>
        <translation>Los autores de Brambleroute</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo MCI abierto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the MIDI file</source>
        <translation>No se pudo abrir el archivo MIDI</translation>
    </message>
    <message>
        <source>The MIDI file is too big: more than 16 MB</source>
        <translation>El archivo MIDI es demasiado grande: más de 16 MB</translation>
    </message>
    <message>
        <source>The MIDI file could not be checked within 2 seconds</source>
        <translation>No se pudo comprobar el archivo MIDI en 2 segundos</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk gives a negative length</source>
        <translation>El archivo MIDI está dañado: un bloque indica una longitud negativa</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk runs past the end of the file</source>
        <translation>El archivo MIDI está dañado: un bloque sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>The MIDI file has a chunk of an unknown kind where a track should be</source>
        <translation>El archivo MIDI tiene un bloque de tipo desconocido donde debería haber una pista</translation>
    </message>
    <message>
        <source>The piece has more than 127 tracks, more than the player can take</source>
        <translation>La pieza tiene más de 127 pistas, más de las que admite el reproductor</translation>
    </message>
    <message>
        <source>The piece never ends: its position would run past 2147483647 ticks</source>
        <translation>La pieza no termina nunca: su posición pasaría de 2147483647 tics</translation>
    </message>
    <message>
        <source>The piece never advances: its header gives 0 ticks a quarter note</source>
        <translation>La pieza no avanza nunca: su cabecera indica 0 tics por negra</translation>
    </message>
    <message>
        <source>The piece never advances: it sets a tempo of 0</source>
        <translation>La pieza no avanza nunca: fija un tempo de 0</translation>
    </message>
    <message>
        <source>The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale</source>
        <translation>Se detuvo la música: el sintetizador produjo muestras infinitas o muy por encima de la escala completa</translation>
    </message>
    <message>
        <source>No sound font for the music at %1; install the package %2 or name a font file in BRAMBLEROUTE_SOUNDFONT</source>
        <translation>No hay ningún SoundFont para la música en %1; instale el paquete %2 o indique un archivo SoundFont en BRAMBLEROUTE_SOUNDFONT</translation>
    </message>
    <message>
        <source>The sound font %1 could not be loaded: %2</source>
        <translation>No se pudo cargar el SoundFont %1: %2</translation>
    </message>
    <message>
        <source>it is not a SoundFont 2 file</source>
        <translation>no es un archivo SoundFont 2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>No se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>Empty JPEG picture</source>
        <translation>Imagen JPEG vacía</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture</source>
        <translation>Imagen JPEG no admitida</translation>
    </message>
    <message>
        <source>No sound output for the music: %1</source>
        <translation>No hay salida de sonido para la música: %1</translation>
    </message>
    <message>
        <source>The MIDI file is empty</source>
        <translation>El archivo MIDI está vacío</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: it ends inside its header</source>
        <translation>El archivo MIDI está dañado: termina en medio de su cabecera</translation>
    </message>
    <message>
        <source>The MIDI file has no track: there is no music in it</source>
        <translation>El archivo MIDI no tiene pistas: no contiene música</translation>
    </message>
    <message>
        <source>The music was stopped: there was not enough memory for it</source>
        <translation>Se detuvo la música: no había memoria suficiente</translation>
    </message>
    <message>
        <source>The music program did not get ready within 5 seconds</source>
        <translation>El programa de música no estuvo listo en 5 segundos</translation>
    </message>
    <message>
        <source>The music program ended unexpectedly</source>
        <translation>El programa de música terminó de forma inesperada</translation>
    </message>
    <message>
        <source>The music program stopped answering</source>
        <translation>El programa de música dejó de responder</translation>
    </message>
    <message>
        <source>The music program sent something that is not a notice: %1</source>
        <translation>El programa de música envió algo que no es un aviso: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the synthesiser&apos;s own words</comment>
        <translation>Este archivo no se puede leer como música MIDI (%1)</translation>
    </message>
    <message>
        <source>The music program was sent a request it does not know: %1</source>
        <translation>Se envió al programa de música una petición que no conoce: %1</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vacío</translation>
    </message>
</context>
<context>
    <name>MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Archivos MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start a new game</source>
        <translation>Comenzar una nueva partida</translation>
    </message>
    <message>
        <source>Control the Music</source>
        <translation>Controlar la música</translation>
    </message>
    <message>
        <source>The High Scores</source>
        <translation>Las mejores puntuaciones</translation>
    </message>
    <message>
        <source>The Simple Rules of Brambleroute</source>
        <translation>Las sencillas reglas de Brambleroute</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Acerca de Brambleroute</translation>
    </message>
    <message>
        <source>Quit Playing</source>
        <translation>Dejar de jugar</translation>
    </message>
    <message>
        <source>Select MIDI file</source>
        <translation>Seleccionar un archivo MIDI</translation>
    </message>
    <message>
        <source>Select Midi file</source>
        <translation>Seleccionar un archivo MIDI</translation>
    </message>
    <message>
        <source>Sugest Move</source>
        <translation>Sugerir un movimiento</translation>
    </message>
    <message>
        <source>This is for future creation :)</source>
        <translation>Esto llegará en una versión futura :)</translation>
    </message>
    <message>
        <source>The Knight</source>
        <translation>El caballo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not a recognized file format</source>
        <translation>Formato de archivo no reconocido</translation>
    </message>
    <message>
        <source>Music player</source>
        <translation>Reproductor de música</translation>
    </message>
    <message>
        <source>Music panel</source>
        <translation>Panel de música</translation>
    </message>
    <message>
        <source>The music panel is shown.</source>
        <translation>El panel de música está visible.</translation>
    </message>
    <message>
        <source>The music panel is hidden.</source>
        <translation>El panel de música está oculto.</translation>
    </message>
    <message>
        <source>%1 is ready to play.</source>
        <translation>%1 está listo para sonar.</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>The eight best results on this machine, best first, each with its name and score.</source>
        <translation>Los ocho mejores resultados en este equipo, el mejor primero, cada uno con su nombre y su puntuación.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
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
        <translation>Récord: escriba su nombre para la tabla.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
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
        <translation>%1 para sí, N para no.</translation>
    </message>
</context>
</TS>
