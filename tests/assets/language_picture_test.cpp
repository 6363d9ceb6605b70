// The pictures with words in each language: found by the locale's language
// under the English pictures' names, English where a language has none, and
// never drawn with a word cut off.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

#include "assets/pictures/catalogue.h"
#include "assets/pictures/paint_kit.h"

namespace {

// Qt picks a resource's language variant by the default locale at the time of loading, so the
// default is switched around the load and put back before returning. The conversion to one format
// matters because QImage's == treats images of different formats as different.
QImage PictureIn(const QLocale& locale, const QString& file)
{
    const QLocale before;
    QLocale::setDefault(locale);
    QImage picture(QStringLiteral(":/pictures/") + file);
    QLocale::setDefault(before);
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// Each language with its pictures: the locale that finds them, another country
// of the same language that shares them (or none), and the pictures whose words
// read as the English ones and as the German ones.
struct LanguageWithPictures {
    const char* name;
    QLocale locale;
    // A default-constructed QLocale stands for "no other country to check", as in the pt_BR row.
    QLocale sameWords;
    // Catalogue names, not the words themselves. A picture listed here must equal the English one
    // exactly; a picture with words that is not listed must differ from it.
    QStringList asEnglish;
    // Lifts the demand that the picture differ from the German one. It does not demand that the
    // two be equal.
    QStringList asGerman;
};

const LanguageWithPictures kLanguages[] = {
    {"de", QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::German, QLocale::Austria), {"ok"}, {}},
    {"fr", QLocale(QLocale::French, QLocale::France), QLocale(QLocale::French, QLocale::Canada), {"ok"}, {"ok"}},
    {"es", QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Spanish, QLocale::Mexico), {"ok", "no"}, {"ok"}},
    {"it", QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::Italian, QLocale::Switzerland), {"ok", "no"}, {"ok"}},
    {"nl", QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale(QLocale::Dutch, QLocale::Belgium), {"ok"}, {"ok", "yes"}},
    {"pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(), {"ok"}, {"ok"}},
};

// Loads each catalogue picture at each scale it has under a series of locales and compares pixels.
// The C locale supplies the English reference, and Swedish and European Portuguese must fall back
// to it.
TEST(LanguagePictures, TheLocalesLanguageFindsItsOwnPicturesAndAnotherTheEnglish)
{
    int withWords = 0;
    for (const art::PictureEntry& entry : art::catalogue()) {
        for (int scale : {1, 2}) {
            if (scale == 2 && !entry.hiDpi)
                continue;
            const QString file = art::fileName(entry, scale);
            SCOPED_TRACE(file.toStdString());
            const QImage english = PictureIn(QLocale::c(), file);
            const QImage german = PictureIn(QLocale(QLocale::German, QLocale::Germany), file);
            ASSERT_FALSE(english.isNull());
            EXPECT_EQ(PictureIn(QLocale(QLocale::Swedish, QLocale::Sweden), file), english)
                << "a language without pictures shows the English ones";
            EXPECT_EQ(PictureIn(QLocale(QLocale::Portuguese, QLocale::Portugal), file), english)
                << "Brazil's pictures are Brazil's alone";
            for (const LanguageWithPictures& language : kLanguages) {
                SCOPED_TRACE(language.name);
                const QImage own = PictureIn(language.locale, file);
                EXPECT_EQ(own.size(), english.size());
                // PictureIn restores the default locale, so a default QLocale made here still
                // equals the one stored in the table.
                if (language.sameWords != QLocale()) {
                    EXPECT_EQ(PictureIn(language.sameWords, file), own) << "the pictures serve every country of the language";
                }
                // "new" in French has words and is not listed, so it must differ from the English.
                // "ok" is listed, so it takes the other branch and must be identical, as must
                // pictures without words.
                if (entry.words && !language.asEnglish.contains(entry.name)) {
                    EXPECT_NE(own, english) << "a picture with words shows the English words";
                } else {
                    EXPECT_EQ(own, english);
                }
                // The words are the language's own, not the German ones left in.
                if (entry.words && !language.asGerman.contains(entry.name) && language.locale.language() != QLocale::German) {
                    EXPECT_NE(own, german);
                }
            }
        }
        withWords += entry.words;
    }
    // Counted once per entry, whatever its scales. Without this floor the test would pass even if
    // no entry were marked as having words, since the checks for a difference would never run.
    EXPECT_GE(withWords, 19);
}

// Every text asks for "Bestenlistenbestenlistenbestenliste", longer than any place for it.
class LongWords : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator() reports failure
    // for an empty one. This override makes it count as filled.
    bool isEmpty() const override { return false; }
    // Context and source text are ignored, so whatever is looked up comes back as the same 35
    // letters without a space to wrap at.
    QString translate(const char*, const char*, const char*, int) const override
    {
        return QStringLiteral("Bestenlistenbestenlistenbestenliste");
    }
};

TEST(LanguagePictures, AWordThatDoesNotFitStopsTheDrawingInsteadOfBeingCut)
{
    LongWords longWords;
    QCoreApplication::installTranslator(&longWords);
    for (const char* name : {"new", "quit", "ok", "yes", "fame_back", "question_new", "card_rules", "backdrop"})
        EXPECT_THROW(art::render(art::pictureByName(QLatin1String(name)), 1), std::runtime_error) << name;
    // The same names are drawn again without the translator, which shows that the long words
    // caused the exceptions and not a bad name or a broken drawing. EXPECT, unlike ASSERT, does
    // not leave the test early, so this line is reached after a failed check too.
    QCoreApplication::removeTranslator(&longWords);
    for (const char* name : {"new", "quit", "ok", "yes", "fame_back", "question_new", "card_rules", "backdrop"})
        EXPECT_NO_THROW(art::render(art::pictureByName(QLatin1String(name)), 1)) << name;
}

TEST(LanguagePictures, AFitIsMeasuredAcrossAndDown)
{
    // One font, three boxes: "Neu" fits 136x38, "Beenden" is too wide for 40, and two lines of
    // "Neu" are too tall for 38 although 200 leaves ample width.
    const QFont font = art::blackletter(32);
    EXPECT_NO_THROW(art::requireFit(font, QRectF(0, 0, 136, 38), QStringLiteral("Neu"), Qt::AlignCenter));
    EXPECT_THROW(art::requireFit(font, QRectF(0, 0, 40, 38), QStringLiteral("Beenden"), Qt::AlignCenter),
                 std::runtime_error);
    EXPECT_THROW(art::requireFit(font, QRectF(0, 0, 200, 38), QStringLiteral("Neu\nNeu"), Qt::AlignCenter),
                 std::runtime_error);
    const QFont body = art::sans(10);
    // Forty times "wort " makes 200 characters. Wrapping lets them break to the width of 100, so
    // it is the height of 30 that they overrun.
    EXPECT_THROW(art::requireFit(body, QRectF(0, 0, 100, 30), QString(40, u'x').replace(u'x', QStringLiteral("wort ")),
                                 Qt::AlignLeft | Qt::TextWordWrap),
                 std::runtime_error);
}

}  // namespace
