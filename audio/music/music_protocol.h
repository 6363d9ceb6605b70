#pragma once

// What the game and the music program (brambleroute-music) say to each other:
// one message a line, a word first, then its fields. The game writes
// requests on the program's standard input, the program writes notices on
// its standard output. Nothing else goes on either stream.
//
// Requests                     Notices
//   open <path>                  ready              the sound font is loaded
//   play                         opened             checked and loaded, at tick 0
//   play <tick>                  tick <tick>        heard so far, about every 100 ms
//   stop                         stopped <tick>     silent, kept at <tick>
//   quit (or the input closed)   end <tick>         the piece's last event was heard
//                                error <id> <args>  a refusal or failure; the program ends
//
// `play` goes on from where the last `stop` left the piece; `play <tick>`
// starts at <tick> (0: from the top, on a synthesiser made afresh). An error
// names its identity (ErrorIdName) and then its arguments, a tab before each:
// "=" and a text, or "#" and another identity's name. A path or a text is
// written with "%" as "%25", tabs as "%09" and line breaks as "%0A" and "%0D".

#include "errors/game_error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// The program's file name, looked for next to the game.
inline constexpr char kMusicProgramName[] = "brambleroute-music";

enum class MusicWord {
    Open,
    Play,
    Stop,
    Quit,
    Ready,
    Opened,
    Tick,
    Stopped,
    End,
    Error
};

struct MusicMessage {
    MusicWord word;
    std::optional<long long> number;  // play, tick, stopped, end
    std::string text;  // open: the path
    ErrorId error = ErrorId::UnknownError;  // error
    std::vector<ErrorArgument> arguments;  // error
};

MusicMessage ErrorNotice(const GameError& error);

std::string EncodePath(std::string_view path);
std::string DecodePath(std::string_view encoded);

// One line without its line feed; nullopt when it is no message of ours.
std::optional<MusicMessage> ParseMusicLine(std::string_view line);
// The line for `message`, line feed included.
std::string MusicLine(const MusicMessage& message);

}  // namespace audio
