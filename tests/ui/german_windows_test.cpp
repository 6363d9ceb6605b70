// The five windows as start-up makes them with the German catalogue loaded and
// a German default locale, as a German desktop has them: what a screen reader
// is told, and the pictures the cards copy in.

#include "tests/ui/program_windows.h"

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Asks the accessibility interface for the name, so the tests see what a screen reader gets. The
// object must have such an interface, as the result is used without a check.
QString NameOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The path names no language: Qt picks the resource variant by the default locale at the moment of
// the call, so the same name can load a different picture once the locale changes. The fixed
// format keeps a difference in pixel format from failing a comparison.
QImage German(const char* name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))).convertToFormat(QImage::Format_ARGB32);
}

class GermanWindows : public ProgramWindows {
protected:
    void SetUp() override
    {
        // A failed load leaves SetUp here, before the base set-up, and the test body is not run.
        ASSERT_TRUE(german_.load(QStringLiteral(":/i18n/brambleroute_de.qm")));
        QCoreApplication::installTranslator(&german_);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgramWindows::SetUp();
    }
    void TearDown() override
    {
        ProgramWindows::TearDown();
        // The default locale is process-wide, so it is put back for tests that run later in the
        // same program.
        QLocale::setDefault(QLocale::c());
        QCoreApplication::removeTranslator(&german_);
    }

private:
    // Installing a translator does not hand over ownership, so this member has to live until
    // TearDown removes it.
    QTranslator german_;
};

}  // namespace

TEST_F(GermanWindows, EveryWindowIsNamedInGerman)
{
    const std::pair<QObject*, const char*> named[] = {
        {form->Image2, "Neues Spiel"},
        {form->Image4, "Bestenliste"},
        {form->Image7, "Beenden"},
        {form->SpeedButton1, "MIDI-Datei auswählen"},
        {form->MediaPlayer1->findChild<QObject*>(QStringLiteral("Play")), "Wiedergabe"},
        {form->MediaPlayer1->findChild<QObject*>(QStringLiteral("Stop")), "Stopp"},
        {form2->OK_BUTTON(), "OK"},
        {form3->Yes(), "Ja"},
        {form3->No(), "Nein"},
        {form4, "Bestenliste"},
        {form4->ListView1(), "Bestenliste"},
        {form5, "Namen eingeben"},
        {form5->Edit1(), "Ihr Name"},
    };
    for (const auto& [object, name] : named) {
        // findChild gives null when no child has that object name; stopping here keeps NameOf from
        // being called with it.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(NameOf(object), QString::fromUtf8(name));
    }
    // Each matching name adds 1: one knight and 63 free squares account for all 64.
    int knights = 0, open = 0;
    for (PictureControl* square : form->BoardSquares) {
        knights += NameOf(square).endsWith(QStringLiteral(", Springer"));
        open += NameOf(square).endsWith(QStringLiteral(", frei"));
    }
    EXPECT_EQ(knights, 1);
    EXPECT_EQ(open, 63);
    // The first name entry offers the game's fixed text, in every language.
    EXPECT_EQ(form5->Edit1()->text(), QStringLiteral("Edit1"));
}

TEST_F(GermanWindows, TheCardsCopyInTheGermanPictures)
{
    const std::pair<PictureControl*, const char*> holders[] = {
        {form3->NEW(), "question_new"},
        {form3->QUIT(), "question_quit"},
        {form2->RULES(), "card_rules"},
        {form2->ABOUT(), "card_about"},
        {form->Image2, "new"},
        {form->music_out, "music_out"},
    };
    for (const auto& [holder, name] : holders) {
        const QImage shown = holder->picture().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, German(name)) << name;
        // Under the C locale the same name must load another picture. Without this check a missing
        // German variant would pass, as both sides would fall back to the same image. German is
        // set again below because the next round's first comparison needs it.
        QLocale::setDefault(QLocale::c());
        EXPECT_NE(shown, German(name)) << name << " is the English picture";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
}

// The German card reads "Ja" and "Nein": J answers Yes beside Y, with or
// without Shift, and N No; a screen reader is told the keys.
TEST_F(GermanWindows, TheYesLetterAnswersTheQuitCard)
{
    // Shift is let go before the letter, so the letter's release arrives without the modifier its
    // press had.
    const auto chord = [](Qt::Key key) {
        return [key](QWindow* w) {
            QTest::keyPress(w, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyPress(w, key, Qt::ShiftModifier);
            QTest::keyRelease(w, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyRelease(w, key);
        };
    };
    // For J, Y and N the tag starts at the opposite of the expected value, so a key that does
    // nothing fails the row. Z starts at 0 and must leave 0. The expected tag is also the number
    // of terminate requests: 1 for Yes, 0 otherwise.
    const struct {
        const char* name;
        Answer answer;
        int before;
        int expected;
    } rows[] = {
        {"J", Key(Qt::Key_J), 0, 1},
        {"Shift+J", chord(Qt::Key_J), 0, 1},
        {"Y", Key(Qt::Key_Y), 0, 1},
        {"N", Key(Qt::Key_N), 1, 0},
        {"Shift+N", chord(Qt::Key_N), 1, 0},
        {"Z", Key(Qt::Key_Z), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one fixture, so both records are reset to count this row's card and
        // request alone.
        showings.clear();
        terminateRequests = 0;
        form3->SetTag(row.before);
        Then(row.answer);
        PressAndRelease(form->Image7);
        ASSERT_EQ(showings.size(), 1u);
        EXPECT_EQ(form3->Tag(), row.expected);
        EXPECT_EQ(terminateRequests, row.expected);
        EXPECT_EQ(form3->windowTitle(), QStringLiteral("Beenden?"));
        EXPECT_TRUE(form3->accessibleDescription().endsWith(QStringLiteral(" J für Ja, N für Nein.")))
            << form3->accessibleDescription().toStdString();
    }
}
