#include "ui/error_words.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

constexpr char kContext[] = "ErrorText";

// The English texts exactly as thrown, %1 and %2 where a name or a reason goes.
constexpr const char* kErrorTexts[] = {
    // the high-score store (scores/)
    QT_TRANSLATE_NOOP("ErrorText", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("ErrorText", "Invalid data type for '%1'"),
    QT_TRANSLATE_NOOP("ErrorText", "'%1' is not a valid integer value"),
    // the music program (audio/music/) and the player that drives it (ui/music_process)
    QT_TRANSLATE_NOOP("ErrorText", "No MCI device open"),
    QT_TRANSLATE_NOOP("ErrorText", "Unknown error code"),
    QT_TRANSLATE_NOOP("ErrorText", "Unknown error"),
    QT_TRANSLATE_NOOP("ErrorText", "Couldn't open the MIDI file"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is too big: more than 16 MB"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file could not be checked within 2 seconds"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is damaged: a chunk gives a negative length"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is damaged: a chunk runs past the end of the file"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file has a chunk of an unknown kind where a track should be"),
    QT_TRANSLATE_NOOP("ErrorText", "The piece has more than 127 tracks, more than the player can take"),
    QT_TRANSLATE_NOOP("ErrorText", "The piece never ends: its position would run past 2147483647 ticks"),
    QT_TRANSLATE_NOOP("ErrorText", "The piece never advances: its header gives 0 ticks a quarter note"),
    QT_TRANSLATE_NOOP("ErrorText", "The piece never advances: it sets a tempo of 0"),
    QT_TRANSLATE_NOOP("ErrorText",
                      "The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale"),
    QT_TRANSLATE_NOOP("ErrorText", "No sound output for the music: %1"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is empty"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file is damaged: it ends inside its header"),
    QT_TRANSLATE_NOOP("ErrorText", "The MIDI file has no track: there is no music in it"),
    QT_TRANSLATE_NOOP("ErrorText", "The music was stopped: there was not enough memory for it"),
    QT_TRANSLATE_NOOP("ErrorText", "The music program did not get ready within 5 seconds"),
    QT_TRANSLATE_NOOP("ErrorText", "The music program ended unexpectedly"),
    QT_TRANSLATE_NOOP("ErrorText", "The music program stopped answering"),
    QT_TRANSLATE_NOOP("ErrorText", "The music program sent something that is not a notice: %1"),
    QT_TRANSLATE_NOOP("ErrorText",
                      "No sound font for the music at %1; install the package %2 or name a font file in "
                      "BRAMBLEROUTE_SOUNDFONT"),
    QT_TRANSLATE_NOOP("ErrorText", "The sound font %1 could not be loaded: %2"),
    QT_TRANSLATE_NOOP("ErrorText", "it is not a SoundFont 2 file"),
    // the pictures (ui/)
    QT_TRANSLATE_NOOP("ErrorText", "Cannot read the picture %1"),
    QT_TRANSLATE_NOOP("ErrorText", "Empty JPEG picture"),
    QT_TRANSLATE_NOOP("ErrorText", "Unsupported JPEG picture"),
};

struct ErrorPattern {
    const char* english;
    QRegularExpression match;  // the English with each %n a group
};

const std::vector<ErrorPattern>& Patterns()
{
    static const std::vector<ErrorPattern> patterns = [] {
        std::vector<ErrorPattern> built;
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        for (const char* english : kErrorTexts) {
            const QString text = QString::fromUtf8(english);
            QString expression = QStringLiteral("\\A");
            qsizetype from = 0;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
                expression += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
                expression += QStringLiteral("(.*)");
                from = m.capturedEnd();
            }
            expression += QRegularExpression::escape(text.mid(from)) + QStringLiteral("\\z");
            built.push_back({english, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)});
        }
        return built;
    }();
    return patterns;
}

}  // namespace

QString ErrorInPlayersLanguage(const QString& message)
{
    // Without a catalogue every text is its own translation.
    if (QCoreApplication::translate(kContext, kErrorTexts[0]) == QLatin1String(kErrorTexts[0]))
        return message;
    for (const ErrorPattern& pattern : Patterns()) {
        const QRegularExpressionMatch m = pattern.match.match(message);
        if (!m.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate(kContext, pattern.english);
        // One arg() for all parts, so a part holding "%2" stays as it is.
        switch (m.lastCapturedIndex()) {
        case 0:
            return translated;
        case 1:
            return translated.arg(ErrorInPlayersLanguage(m.captured(1)));
        default:
            return translated.arg(ErrorInPlayersLanguage(m.captured(1)), ErrorInPlayersLanguage(m.captured(2)));
        }
    }
    return message;
}
