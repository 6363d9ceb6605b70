/*
 * Holds the English text of each error identity, marked for lupdate but returned untranslated.
 * EnglishErrorText gives the text and ErrorTextDisambiguation the comment that belongs to it; a
 * translator lookup needs both, in the context "ErrorText". The English text is itself the key in
 * the catalogues, so rewording one here parts it from its translations until they are updated.
 */
#include "errors/game_error.h"

// lupdate takes the texts into the catalogues from here; the windows translate
// them in this context. Qt's own macro is the same: the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
#ifndef QT_TRANSLATE_NOOP3
// Expands to a braced pair, which initialises a Disambiguated below: text first, comment second,
// so the order of that struct's fields matters.
#define QT_TRANSLATE_NOOP3(scope, text, comment) \
    {                                            \
        text, comment                            \
    }
#endif

namespace {

// Keeps text and comment together, so that the two functions below hand out the same pair lupdate
// has seen.
struct Disambiguated {
    const char* text;
    const char* comment;
};
// The synthesiser's words stand alone in English and go into a sentence of
// each other language's own, as its detail.
constexpr Disambiguated kSynthesiserWords = QT_TRANSLATE_NOOP3("ErrorText", "%1", "the synthesiser's own words");

}  // namespace

// Returns string literals, which last as long as the program and are never null. %1 and %2 are
// places for details the caller fills in after translation; a translation must keep them.
const char* EnglishErrorText(ErrorId id)
{
    switch (id) {
    case ErrorId::StoreNotWritten:
        return QT_TRANSLATE_NOOP("ErrorText", "Failed to set data for '%1'");
    case ErrorId::StoreWrongType:
        return QT_TRANSLATE_NOOP("ErrorText", "Invalid data type for '%1'");
    case ErrorId::NotAnInteger:
        return QT_TRANSLATE_NOOP("ErrorText", "'%1' is not a valid integer value");
    case ErrorId::PictureUnreadable:
        return QT_TRANSLATE_NOOP("ErrorText", "Cannot read the picture %1");
    case ErrorId::JpegEmpty:
        return QT_TRANSLATE_NOOP("ErrorText", "Empty JPEG picture");
    case ErrorId::JpegUnsupported:
        return QT_TRANSLATE_NOOP("ErrorText", "Unsupported JPEG picture");
    case ErrorId::UnknownError:
        return QT_TRANSLATE_NOOP("ErrorText", "Unknown error");
    case ErrorId::LibraryText:
        // The detail is the whole message here. MidiUnreadable has the same English text but does
        // go to the catalogues, told apart by its comment.
        return "%1";  // not for the catalogues: it has no words of its own
    case ErrorId::NoMciDevice:
        return QT_TRANSLATE_NOOP("ErrorText", "No MCI device open");
    case ErrorId::UnknownErrorCode:
        return QT_TRANSLATE_NOOP("ErrorText", "Unknown error code");
    case ErrorId::MidiCannotOpen:
        return QT_TRANSLATE_NOOP("ErrorText", "Couldn't open the MIDI file");
    // The limits in these texts (16 MB, 2 seconds, 127 tracks) are part of the wording and not
    // filled in from constants, so a changed limit needs a new text here too.
    case ErrorId::MidiTooBig:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is too big: more than 16 MB");
    case ErrorId::MidiCheckTooSlow:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file could not be checked within 2 seconds");
    case ErrorId::MidiNegativeLength:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is damaged: a chunk gives a negative length");
    case ErrorId::MidiPastTheEnd:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is damaged: a chunk runs past the end of the file");
    case ErrorId::MidiUnknownChunk:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file has a chunk of an unknown kind where a track should be");
    case ErrorId::MidiTooManyTracks:
        return QT_TRANSLATE_NOOP("ErrorText", "The piece has more than 127 tracks, more than the player can take");
    case ErrorId::MidiNeverEnds:
        // 2147483647 is 2^31 - 1, the largest value a signed 32-bit integer holds.
        return QT_TRANSLATE_NOOP("ErrorText", "The piece never ends: its position would run past 2147483647 ticks");
    case ErrorId::MidiNoDivision:
        return QT_TRANSLATE_NOOP("ErrorText", "The piece never advances: its header gives 0 ticks a quarter note");
    case ErrorId::MidiZeroTempo:
        return QT_TRANSLATE_NOOP("ErrorText", "The piece never advances: it sets a tempo of 0");
    case ErrorId::MidiEmpty:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is empty");
    case ErrorId::MidiShortHeader:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is damaged: it ends inside its header");
    case ErrorId::MidiNoTrack:
        return QT_TRANSLATE_NOOP("ErrorText", "The MIDI file has no track: there is no music in it");
    case ErrorId::MidiUnreadable:
        // Taken from the pair and not written as a literal, so the text cannot drift from the
        // comment it is looked up with.
        return kSynthesiserWords.text;
    case ErrorId::MusicRunAway:
        return QT_TRANSLATE_NOOP(
            "ErrorText", "The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale");
    case ErrorId::MusicNoOutput:
        return QT_TRANSLATE_NOOP("ErrorText", "No sound output for the music: %1");
    case ErrorId::MusicNoMemory:
        return QT_TRANSLATE_NOOP("ErrorText", "The music was stopped: there was not enough memory for it");
    case ErrorId::MusicNotReady:
        return QT_TRANSLATE_NOOP("ErrorText", "The music program did not get ready within 5 seconds");
    case ErrorId::MusicEnded:
        return QT_TRANSLATE_NOOP("ErrorText", "The music program ended unexpectedly");
    case ErrorId::MusicSilent:
        return QT_TRANSLATE_NOOP("ErrorText", "The music program stopped answering");
    case ErrorId::MusicGarbage:
        return QT_TRANSLATE_NOOP("ErrorText", "The music program sent something that is not a notice: %1");
    case ErrorId::MusicUnknownRequest:
        return QT_TRANSLATE_NOOP("ErrorText", "The music program was sent a request it does not know: %1");
    case ErrorId::SoundFontMissing:
        return QT_TRANSLATE_NOOP("ErrorText",
                                 "No sound font for the music at %1; install the package %2 or name a font file in "
                                 "BRAMBLEROUTE_SOUNDFONT");
    // Takes two details, the font as %1 and the reason as %2, so a caller must supply both in that
    // order.
    case ErrorId::SoundFontUnloadable:
        return QT_TRANSLATE_NOOP("ErrorText", "The sound font %1 could not be loaded: %2");
    case ErrorId::NotASoundFont:
        // Begins in lower case because it reads on after a colon, as the reason in the text above:
        // "... could not be loaded: it is not a SoundFont 2 file".
        return QT_TRANSLATE_NOOP("ErrorText", "it is not a SoundFont 2 file");
    case ErrorId::kCount:
        break;
    }
    // Reached for kCount and for values outside the enumeration: a detail, if there is one, is
    // then shown as it is.
    return "%1";
}

// Null means that the text was marked without a comment. For MidiUnreadable the comment must go
// into the lookup, since its catalogue entry is stored under text and comment together and a bare
// "%1" would not find it.
const char* ErrorTextDisambiguation(ErrorId id) { return id == ErrorId::MidiUnreadable ? kSynthesiserWords.comment : nullptr; }
