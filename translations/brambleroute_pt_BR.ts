<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>knight</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitada</translation>
    </message>
    <message>
        <source>open</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <source>The knight ended on %1. Score %2. No move left.</source>
        <translation>O cavalo parou em %1. Pontuação: %2. Nenhum movimento restante.</translation>
    </message>
    <message>
        <source>No move left.</source>
        <translation>Nenhum movimento restante.</translation>
    </message>
    <message>
        <source>Moves: %1.</source>
        <translation>Movimentos: %1.</translation>
    </message>
    <message>
        <source>%1 is not a knight&apos;s move.</source>
        <translation>%1 não é um movimento de cavalo.</translation>
    </message>
    <message>
        <source>Score %1, place %2 of %3.</source>
        <translation>Pontuação: %1, posição %2 de %3.</translation>
    </message>
    <message>
        <source>%1 saved in place %2 of %3.</source>
        <translation>%1 salvo na posição %2 de %3.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>The patterns: two squares across and one up or down, or two squares up or down and one across.</source>
        <translation>Os padrões: duas casas para o lado e uma para cima ou para baixo, ou duas casas para cima ou para baixo e uma para o lado.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Move your knight around the game board, landing on as many squares as possible.</source>
        <translation>Mova o cavalo pelo tabuleiro, passando pelo maior número possível de casas.</translation>
    </message>
    <message>
        <source>Valid moves</source>
        <translation>Movimentos válidos</translation>
    </message>
    <message>
        <source>Moves are made using the patterns below.</source>
        <translation>Os movimentos seguem os padrões abaixo.</translation>
    </message>
    <message>
        <source>Devised by the Brambleroute developers</source>
        <translation>Criado pelos autores do Brambleroute</translation>
    </message>
    <message>
        <source>Begun as a pencil puzzle in 1994, first played on a home computer in 1996 and rewritten for the desktop in 1999; version 1.1 adds sound, music and a table of high scores.</source>
        <translation>Nasceu em 1994 como quebra-cabeça de lápis e papel, foi jogado em um computador doméstico desde 1996 e reescrito para a área de trabalho em 1999; a versão 1.1 traz som, música e pontuações.</translation>
    </message>
    <message>
        <source>Marrowfield
Released under the MIT licence
© 2026 the Brambleroute developers
www.marrowfield.example</source>
        <translation>Marrowfield
Distribuído sob a licença MIT
© 2026 os autores do Brambleroute
www.marrowfield.example</translation>
    </message>
    <message>
        <source>Do you want to
start a new game?</source>
        <translation>Deseja começar
um novo jogo?</translation>
    </message>
    <message>
        <source>Do you really want
to quit Brambleroute?</source>
        <translation>Deseja realmente
sair do Brambleroute?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ACABOU</translation>
    </message>
    <message>
        <source>Would you like to play
Brambleroute again?</source>
        <translation>Deseja jogar
Brambleroute de novo?</translation>
    </message>
    <message>
        <source>A puzzle by the
Brambleroute developers</source>
        <translation>Um quebra-cabeça dos
autores do Brambleroute</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Fame</source>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Sobre o Brambleroute</translation>
    </message>
    <message>
        <source>New game?</source>
        <translation>Novo jogo?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Sair?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Jogar novamente?</translation>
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
        <translation>Passeio do cavalo</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares of the board as you can</source>
        <extracomment>The desktop entry&apos;s Comment, a menu&apos;s hint.</extracomment>
        <translation>Conduza um cavalo de xadrez pelo maior número possível de casas do tabuleiro</translation>
    </message>
    <message>
        <source>knight;chess;tour;puzzle;</source>
        <extracomment>The desktop entry&apos;s search words: any number of them, each followed by a semicolon.</extracomment>
        <translation>cavalo;xadrez;passeio do cavalo;quebra-cabeça;</translation>
    </message>
    <message>
        <source>Lead a chess knight over as many squares as you can</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Conduza um cavalo pelo maior número de casas possível</translation>
    </message>
    <message>
        <source>Brambleroute is a knight&apos;s-tour puzzle. A chess knight starts on a square of an eight by eight board; each click on a square a knight&apos;s move away makes it jump there, and the square it leaves is closed for the rest of the game.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Brambleroute é um quebra-cabeça do passeio do cavalo. Um cavalo de xadrez começa em uma casa de um tabuleiro de oito por oito; cada clique em uma casa a um lance de cavalo de distância o faz saltar para lá, e a casa que ele deixa fica fechada até o fim do jogo.</translation>
    </message>
    <message>
        <source>The game ends when the knight has no open square left to reach. Every square the knight stood on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a table of fame.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>O jogo termina quando o cavalo não tem mais nenhuma casa livre para alcançar. Cada casa em que o cavalo esteve conta, então um passeio perfeito vale 64 pontos; os oito melhores resultados do computador ficam guardados em uma tabela de melhores pontuações.</translation>
    </message>
    <message>
        <source>knight</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>chess</source>
        <extracomment>One search word of the software centre.</extracomment>
        <translation>xadrez</translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>passeio do cavalo</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>One search word of the software centre; a language may give several, separated by semicolons.</extracomment>
        <translation>quebra-cabeça</translation>
    </message>
    <message>
        <source>The Brambleroute developers</source>
        <extracomment>The software centre&apos;s name of the program&apos;s makers.</extracomment>
        <translation>Os autores do Brambleroute</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao gravar os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the MIDI file</source>
        <translation>Não foi possível abrir o arquivo MIDI</translation>
    </message>
    <message>
        <source>The MIDI file is too big: more than 16 MB</source>
        <translation>O arquivo MIDI é grande demais: mais de 16 MB</translation>
    </message>
    <message>
        <source>The MIDI file could not be checked within 2 seconds</source>
        <translation>Não foi possível verificar o arquivo MIDI em 2 segundos</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk gives a negative length</source>
        <translation>O arquivo MIDI está danificado: um bloco indica um tamanho negativo</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: a chunk runs past the end of the file</source>
        <translation>O arquivo MIDI está danificado: um bloco ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>The MIDI file has a chunk of an unknown kind where a track should be</source>
        <translation>O arquivo MIDI tem um bloco de tipo desconhecido onde deveria haver uma faixa</translation>
    </message>
    <message>
        <source>The piece has more than 127 tracks, more than the player can take</source>
        <translation>A música tem mais de 127 faixas, mais do que o reprodutor suporta</translation>
    </message>
    <message>
        <source>The piece never ends: its position would run past 2147483647 ticks</source>
        <translation>A música nunca termina: sua posição passaria de 2147483647 tiques</translation>
    </message>
    <message>
        <source>The piece never advances: its header gives 0 ticks a quarter note</source>
        <translation>A música nunca avança: seu cabeçalho indica 0 tiques por semínima</translation>
    </message>
    <message>
        <source>The piece never advances: it sets a tempo of 0</source>
        <translation>A música nunca avança: ela define um andamento de 0</translation>
    </message>
    <message>
        <source>The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale</source>
        <translation>A música foi interrompida: o sintetizador produziu amostras infinitas ou muito além da escala máxima</translation>
    </message>
    <message>
        <source>No sound font for the music at %1; install the package %2 or name a font file in BRAMBLEROUTE_SOUNDFONT</source>
        <translation>Nenhum SoundFont para a música em %1; instale o pacote %2 ou indique um arquivo SoundFont em BRAMBLEROUTE_SOUNDFONT</translation>
    </message>
    <message>
        <source>The sound font %1 could not be loaded: %2</source>
        <translation>Não foi possível carregar o SoundFont %1: %2</translation>
    </message>
    <message>
        <source>it is not a SoundFont 2 file</source>
        <translation>não é um arquivo SoundFont 2</translation>
    </message>
    <message>
        <source>Cannot read the picture %1</source>
        <translation>Não é possível ler a imagem %1</translation>
    </message>
    <message>
        <source>Empty JPEG picture</source>
        <translation>Imagem JPEG vazia</translation>
    </message>
    <message>
        <source>Unsupported JPEG picture</source>
        <translation>Imagem JPEG não suportada</translation>
    </message>
    <message>
        <source>No sound output for the music: %1</source>
        <translation>Sem saída de som para a música: %1</translation>
    </message>
    <message>
        <source>The MIDI file is empty</source>
        <translation>O arquivo MIDI está vazio</translation>
    </message>
    <message>
        <source>The MIDI file is damaged: it ends inside its header</source>
        <translation>O arquivo MIDI está danificado: ele termina no meio do cabeçalho</translation>
    </message>
    <message>
        <source>The MIDI file has no track: there is no music in it</source>
        <translation>O arquivo MIDI não tem faixas: não há música nele</translation>
    </message>
    <message>
        <source>The music was stopped: there was not enough memory for it</source>
        <translation>A música foi parada: não havia memória suficiente</translation>
    </message>
    <message>
        <source>The music program did not get ready within 5 seconds</source>
        <translation>O programa de música não ficou pronto em 5 segundos</translation>
    </message>
    <message>
        <source>The music program ended unexpectedly</source>
        <translation>O programa de música terminou inesperadamente</translation>
    </message>
    <message>
        <source>The music program stopped answering</source>
        <translation>O programa de música parou de responder</translation>
    </message>
    <message>
        <source>The music program sent something that is not a notice: %1</source>
        <translation>O programa de música enviou algo que não é um aviso: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the synthesiser&apos;s own words</comment>
        <translation>Este arquivo não pode ser lido como música MIDI (%1)</translation>
    </message>
    <message>
        <source>The music program was sent a request it does not know: %1</source>
        <translation>O programa de música recebeu um pedido que não conhece: %1</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>%1. empty</source>
        <translation>%1. vazio</translation>
    </message>
</context>
<context>
    <name>MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Arquivos MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Start a new game</source>
        <translation>Começar um novo jogo</translation>
    </message>
    <message>
        <source>Control the Music</source>
        <translation>Controlar a música</translation>
    </message>
    <message>
        <source>The High Scores</source>
        <translation>As melhores pontuações</translation>
    </message>
    <message>
        <source>The Simple Rules of Brambleroute</source>
        <translation>As regras simples do Brambleroute</translation>
    </message>
    <message>
        <source>About Brambleroute</source>
        <translation>Sobre o Brambleroute</translation>
    </message>
    <message>
        <source>Quit Playing</source>
        <translation>Parar de jogar</translation>
    </message>
    <message>
        <source>Select MIDI file</source>
        <translation>Selecionar arquivo MIDI</translation>
    </message>
    <message>
        <source>Select Midi file</source>
        <translation>Selecionar arquivo MIDI</translation>
    </message>
    <message>
        <source>Sugest Move</source>
        <translation>Sugerir movimento</translation>
    </message>
    <message>
        <source>This is for future creation :)</source>
        <translation>Isto virá em uma versão futura :)</translation>
    </message>
    <message>
        <source>The Knight</source>
        <translation>O cavalo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Not a recognized file format</source>
        <translation>Formato de arquivo não reconhecido</translation>
    </message>
    <message>
        <source>Music player</source>
        <translation>Reprodutor de música</translation>
    </message>
    <message>
        <source>Music panel</source>
        <translation>Painel de música</translation>
    </message>
    <message>
        <source>The music panel is shown.</source>
        <translation>O painel de música está visível.</translation>
    </message>
    <message>
        <source>The music panel is hidden.</source>
        <translation>O painel de música está oculto.</translation>
    </message>
    <message>
        <source>%1 is ready to play.</source>
        <translation>%1 está pronto para tocar.</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>The eight best results on this machine, best first, each with its name and score.</source>
        <translation>Os oito melhores resultados neste computador, o melhor primeiro, cada um com seu nome e sua pontuação.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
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
        <translation>Recorde: digite seu nome para a tabela.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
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
        <translation>%1 para sim, N para não.</translation>
    </message>
</context>
</TS>
