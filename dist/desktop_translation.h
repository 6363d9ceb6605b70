#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// The desktop entry and the AppStream file with each language's lines added
// beside the English ones, from that language's catalogue. Plain functions on
// the files' text, so the build's generator and the tests share them.
namespace desktopfiles {

// A language's code as the files write it (Name[de], xml:lang="de") and its
// translation of a text of kDesktopTexts: empty where its catalogue has none.
struct Language {
    QString code;
    std::function<QString(const char* english)> translate;
};

// An English file whose texts the table does not cover, that already carries
// a translation, or a translation the file cannot hold: the message names the text.
class TranslationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Translated {
    QString text;
    // "de: <English text>" for each text a catalogue left untranslated: the
    // file keeps only the English there, as the program shows it.
    QStringList untranslated;
};

Translated TranslateDesktopEntry(const QString& english, const std::vector<Language>& languages);
Translated TranslateMetainfo(const QString& english, const std::vector<Language>& languages);

// The table's own copy of `english`, for the catalogues' lookup; throws,
// naming the text and `where` it stands, when the table lacks it.
const char* TableText(const QString& english, const QString& where);

// Each language's translation of `english`, trimmed; empty where there is none,
// which `result` then records.
QStringList TranslationsOf(const QString& english, const QString& where, const std::vector<Language>& languages,
                           Translated& result);

}  // namespace desktopfiles
