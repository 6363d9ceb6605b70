/*
 * Maps each error identity to a fixed name and back, so that an error can travel between programs
 * as text. Both directions rest on the one switch in ErrorIdName, so a name is written down only
 * once.
 */
#include "errors/game_error.h"

// The names the music program sends its errors by: the identities' own.
const char* ErrorIdName(ErrorId id)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points out a
    // new identity that has no name yet.
    switch (id) {
    // clang-format off
    case ErrorId::StoreNotWritten: return "StoreNotWritten";
    case ErrorId::StoreWrongType: return "StoreWrongType";
    case ErrorId::NotAnInteger: return "NotAnInteger";
    case ErrorId::PictureUnreadable: return "PictureUnreadable";
    case ErrorId::JpegEmpty: return "JpegEmpty";
    case ErrorId::JpegUnsupported: return "JpegUnsupported";
    case ErrorId::UnknownError: return "UnknownError";
    case ErrorId::LibraryText: return "LibraryText";
    case ErrorId::NoMciDevice: return "NoMciDevice";
    case ErrorId::UnknownErrorCode: return "UnknownErrorCode";
    case ErrorId::MidiCannotOpen: return "MidiCannotOpen";
    case ErrorId::MidiTooBig: return "MidiTooBig";
    case ErrorId::MidiCheckTooSlow: return "MidiCheckTooSlow";
    case ErrorId::MidiNegativeLength: return "MidiNegativeLength";
    case ErrorId::MidiPastTheEnd: return "MidiPastTheEnd";
    case ErrorId::MidiUnknownChunk: return "MidiUnknownChunk";
    case ErrorId::MidiTooManyTracks: return "MidiTooManyTracks";
    case ErrorId::MidiNeverEnds: return "MidiNeverEnds";
    case ErrorId::MidiNoDivision: return "MidiNoDivision";
    case ErrorId::MidiZeroTempo: return "MidiZeroTempo";
    case ErrorId::MidiEmpty: return "MidiEmpty";
    case ErrorId::MidiShortHeader: return "MidiShortHeader";
    case ErrorId::MidiNoTrack: return "MidiNoTrack";
    case ErrorId::MidiUnreadable: return "MidiUnreadable";
    case ErrorId::MusicRunAway: return "MusicRunAway";
    case ErrorId::MusicNoOutput: return "MusicNoOutput";
    case ErrorId::MusicNoMemory: return "MusicNoMemory";
    case ErrorId::MusicNotReady: return "MusicNotReady";
    case ErrorId::MusicEnded: return "MusicEnded";
    case ErrorId::MusicSilent: return "MusicSilent";
    case ErrorId::MusicGarbage: return "MusicGarbage";
    case ErrorId::MusicUnknownRequest: return "MusicUnknownRequest";
    case ErrorId::SoundFontMissing: return "SoundFontMissing";
    case ErrorId::SoundFontUnloadable: return "SoundFontUnloadable";
    case ErrorId::NotASoundFont: return "NotASoundFont";
    // clang-format on
    case ErrorId::kCount:
        // kCount is the number of identities and not an error, so it falls through to the empty
        // name, as does any value outside the enumeration.
        break;
    }
    return "";
}

// Tries the identities from 0 up to kCount, which needs them numbered without gaps. The comparison
// is exact, case included, and an unknown name gives kCount, which callers must test for before
// using the result. An identity missing from the switch above would be found by an empty name.
ErrorId ErrorIdByName(std::string_view name)
{
    for (int i = 0; i < static_cast<int>(ErrorId::kCount); ++i)
        if (name == ErrorIdName(static_cast<ErrorId>(i)))
            return static_cast<ErrorId>(i);
    return ErrorId::kCount;
}
