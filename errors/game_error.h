#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What went wrong, as the player is told it. Each identity has one English
// text (error_texts.cpp) with %1, %2 where its arguments go; the windows show
// that text in the player's language, found by the identity. A new identity
// goes last, before kCount, with its text and its translations.
enum class ErrorId {
    // the high-score store
    StoreNotWritten,  // the name of the value
    StoreWrongType,  // the name of the value
    NotAnInteger,  // the stored text
    // the pictures
    PictureUnreadable,  // the picture's path
    JpegEmpty,
    JpegUnsupported,
    // anywhere
    UnknownError,
    LibraryText,  // a library's own words, shown as they came in every language
    // the music: the player bar, the music program and the game's side of it
    NoMciDevice,
    UnknownErrorCode,
    MidiCannotOpen,
    MidiTooBig,
    MidiCheckTooSlow,
    MidiNegativeLength,
    MidiPastTheEnd,
    MidiUnknownChunk,
    MidiTooManyTracks,
    MidiNeverEnds,
    MidiNoDivision,
    MidiZeroTempo,
    MidiEmpty,
    MidiShortHeader,
    MidiNoTrack,
    MidiUnreadable,  // the synthesiser's own words; in English they stand alone
    MusicRunAway,
    MusicNoOutput,  // SDL's words
    MusicNoMemory,
    MusicNotReady,
    MusicEnded,
    MusicSilent,
    MusicGarbage,  // what came
    MusicUnknownRequest,  // what came
    SoundFontMissing,  // the path, the package
    SoundFontUnloadable,  // the path, why
    NotASoundFont,
    kCount
};

// An argument: a name, a path or a library's words, shown as they are, or
// another identity, shown in the player's language too.
using ErrorArgument = std::variant<std::string, ErrorId>;

// The English text of an identity, with its %n. Never null.
const char* EnglishErrorText(ErrorId id);
// What tells two identities of the same English apart in the catalogues
// (Qt's disambiguation); null for most.
const char* ErrorTextDisambiguation(ErrorId id);

// The identity's name as the music program sends it ("MidiTooBig"), and back;
// kCount for a name that is none.
const char* ErrorIdName(ErrorId id);
ErrorId ErrorIdByName(std::string_view name);

// `text` with each %1 to %9 replaced by the part of that number, in one pass,
// so a part that holds a "%2" keeps it. A %n without its part stays.
std::string FillInErrorText(std::string_view text, const std::vector<std::string>& parts);

// An error raised below the windows. what() is the English text filled in,
// so logs and tests read the same as before identities.
class GameError : public std::runtime_error {
public:
    explicit GameError(ErrorId id, std::vector<ErrorArgument> arguments = {});

    ErrorId Id() const { return id_; }
    const std::vector<ErrorArgument>& Arguments() const { return arguments_; }

private:
    ErrorId id_;
    std::vector<ErrorArgument> arguments_;
};
