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

QImage PictureIn(const QLocale& locale, const QString& file)
{
    const QLocale before;
    QLocale::setDefault(locale);
    QImage picture(QStringLiteral(":/pictures/") + file);
    QLocale::setDefault(before);
    return picture.convertToFormat(QImage::Format_ARGB32);
}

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
            const QImage austrian = PictureIn(QLocale(QLocale::German, QLocale::Austria), file);
            const QImage french = PictureIn(QLocale(QLocale::French, QLocale::France), file);
            ASSERT_FALSE(english.isNull());
            EXPECT_EQ(german.size(), english.size());
            EXPECT_EQ(austrian, german) << "German pictures serve every German-speaking country";
            EXPECT_EQ(french, english) << "a language without pictures shows the English ones";
            // OK is OK in German too; every other picture with words reads differently.
            if (entry.words && entry.name != QLatin1String("ok"))
                EXPECT_NE(german, english) << "a picture with words shows the English words in German";
            else
                EXPECT_EQ(german, english);
        }
        withWords += entry.words;
    }
    EXPECT_GE(withWords, 19);
}

// Every text asks for "Bestenlistenbestenlistenbestenliste", longer than any place for it.
class LongWords : public QTranslator {
public:
    bool isEmpty() const override { return false; }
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
    QCoreApplication::removeTranslator(&longWords);
    for (const char* name : {"new", "quit", "ok", "yes", "fame_back", "question_new", "card_rules", "backdrop"})
        EXPECT_NO_THROW(art::render(art::pictureByName(QLatin1String(name)), 1)) << name;
}

TEST(LanguagePictures, AFitIsMeasuredAcrossAndDown)
{
    const QFont font = art::blackletter(32);
    EXPECT_NO_THROW(art::requireFit(font, QRectF(0, 0, 136, 38), QStringLiteral("Neu"), Qt::AlignCenter));
    EXPECT_THROW(art::requireFit(font, QRectF(0, 0, 40, 38), QStringLiteral("Beenden"), Qt::AlignCenter),
                 std::runtime_error);
    EXPECT_THROW(art::requireFit(font, QRectF(0, 0, 200, 38), QStringLiteral("Neu\nNeu"), Qt::AlignCenter),
                 std::runtime_error);
    const QFont body = art::sans(10);
    EXPECT_THROW(art::requireFit(body, QRectF(0, 0, 100, 30), QString(40, u'x').replace(u'x', QStringLiteral("wort ")),
                                 Qt::AlignLeft | Qt::TextWordWrap),
                 std::runtime_error);
}

}  // namespace
