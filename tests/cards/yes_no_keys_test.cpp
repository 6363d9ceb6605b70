/*
 * Checks the rules for yes and no keys without any card. JudgeYesNoKey sorts a key code into Yes,
 * No, Modifier or Other for a given yes letter, and YesLetter takes that letter from the installed
 * translation or falls back to Y. The first test passes letters in directly and needs no
 * application; the second installs a catalogue for each case.
 */
#include "ui/yes_no_keys.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A catalogue that gives the yes letter as `letter`.
class YesLetterCatalogue : public QTranslator {
public:
    explicit YesLetterCatalogue(QString letter) : letter_(std::move(letter)) { }
    // A QTranslator that has loaded no file counts as empty, and installTranslator() returns false
    // for an empty one, so without this the ASSERT_TRUE below would fail.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Translates this single text. The null string returned for others tells Qt there is no
        // translation, so they keep their source words.
        return qstrcmp(context, "YesNoKeys") == 0 && qstrcmp(source, "Y") == 0 ? letter_ : QString();
    }

private:
    QString letter_;
};

}  // namespace

// Y means yes whatever the letter: with J as the yes letter both J and Y give Yes, N stays No and
// Z is Other. Letter key codes stand for capitals, so a small "s" must be raised before it can
// match Key_S.
TEST(YesNoKeys, EachKeyIsJudged)
{
    // clang-format off
    const struct {
        int key;
        char16_t yesLetter;
        YesNoKey expected;
    } cases[] = {
        {Qt::Key_Y, u'Y', YesNoKey::Yes},
        {Qt::Key_N, u'Y', YesNoKey::No},
        {Qt::Key_J, u'Y', YesNoKey::Other},
        {Qt::Key_J, u'J', YesNoKey::Yes},
        {Qt::Key_Y, u'J', YesNoKey::Yes},
        {Qt::Key_N, u'J', YesNoKey::No},
        {Qt::Key_Z, u'J', YesNoKey::Other},
        {Qt::Key_O, u'O', YesNoKey::Yes},
        {Qt::Key_S, u's', YesNoKey::Yes},  // a small letter from a careless catalogue
        {Qt::Key_Escape, u'J', YesNoKey::Other},
        {Qt::Key_Return, u'J', YesNoKey::Other},
        {Qt::Key_Space, u'Y', YesNoKey::Other},
        {Qt::Key_Shift, u'Y', YesNoKey::Modifier},
        {Qt::Key_Control, u'J', YesNoKey::Modifier},
        {Qt::Key_Alt, u'Y', YesNoKey::Modifier},
        {Qt::Key_AltGr, u'Y', YesNoKey::Modifier},
        {Qt::Key_Super_L, u'Y', YesNoKey::Modifier},
        {Qt::Key_CapsLock, u'Y', YesNoKey::Modifier},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << ", yes letter " << char(c.yesLetter));
        EXPECT_EQ(JudgeYesNoKey(c.key, QChar(c.yesLetter)), c.expected);
    }
}

TEST(YesNoKeys, TheCataloguesLetterOrY)
{
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
    // declared before it and outlive it.
    int argc = 1;
    char name[] = "yes_no_keys";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    EXPECT_EQ(YesLetter(), QChar(u'Y'));
    EXPECT_EQ(YesNoKeysWords(), QStringLiteral("Y for yes, N for no."));
    // A usable entry is one letter after trimming, and is raised to a capital: " j " gives J. "Ja"
    // is too long, "1" is no letter and "N" already means no, so those fall back to Y.
    const struct {
        const char* given;
        char16_t letter;
    } cases[] = {
        {"J", u'J'},
        {" j ", u'J'},
        {"O", u'O'},
        {"", u'Y'},
        {"Ja", u'Y'},
        {"1", u'Y'},
        {"N", u'Y'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        YesLetterCatalogue catalogue(QString::fromUtf8(c.given));
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        EXPECT_EQ(YesLetter(), QChar(c.letter));
        // Removed before the next case, so one catalogue at a time decides the letter.
        QCoreApplication::removeTranslator(&catalogue);
    }
}
