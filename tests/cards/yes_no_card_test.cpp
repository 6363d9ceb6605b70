/*
 * Checks TForm3, a question card whose answer stays in its Tag: 1 for yes, 0 for no, and -1 on a
 * new card. Because nearly any key release closes the card, closing alone proves little, so the
 * tests set a previous answer with SetTag, act on the card through ClosedByAct and then compare
 * Tag. With a screen reader reported through SetReaderActiveCheck the card follows other rules,
 * where focus, Tab, Space, Enter and Escape matter; readerAnswers covers those.
 */
#include <QTest>

#include "assets/pictures/places.h"
#include "tests/cards/modal.h"
#include "ui/picture_control.h"
#include "ui/screen_reader_keys.h"
#include "ui/unit3.h"

#include <QScopeGuard>

#include <vector>

namespace {

// One step of a key sequence. readerAnswers sends each as a full click, press and release, in the
// order of the vector.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
using KeyStrokes = std::vector<KeyStroke>;

// Reports a screen reader as active whatever runs on the machine. It is handed to
// SetReaderActiveCheck, which takes a plain function.
bool ReaderOn()
{
    return true;
}

// Selects what answers() does to the card. The first two use the row's key and modifiers; the
// others use the mouse and ignore the key.
enum class Act {
    Key,
    ShiftReleasedFirst,  // Shift down, the key down, Shift up, the key up: a quick hand, and xdotool's key shift+y
    ClickYes,
    ClickNo,
    RightClickYes,
    DragOffYes,
    DragOffNo
};

}  // namespace

// QTest columns can only hold types known to the meta-type system. The macro must stand outside
// any namespace, so it comes after the anonymous one has closed.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(KeyStrokes)

class YesNoCardTest : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TForm3 card;
        QCOMPARE(card.Tag(), -1);
        QCOMPARE(card.size(), QSize(317, 195));
        QCOMPARE(card.windowTitle(), QString("Question"));
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(card.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(card.INFO()->geometry(), QRect(11, 12, 296, 128));
        QCOMPARE(card.Yes()->geometry(), art::kYesPlace);
        QCOMPARE(card.No()->geometry(), art::kNoPlace);
        // Each button's tag equals the answer the card takes from it.
        QCOMPARE(card.Yes()->tag(), 1);
        QCOMPARE(card.No()->tag(), 0);
        // These hidden controls hold question pictures to be put into INFO, as titledByItsQuestion
        // does with the one in QUIT.
        for (PictureControl* holder : {card.PLAYAGAIN(), card.QUIT(), card.NEW()})
            QVERIFY(holder->isHidden());
        QCOMPARE(PictureSize(&card, "Image2"), QSize(317, 195));
        QCOMPARE(PictureSize(&card, "Yes"), QSize(85, 26));
        QCOMPARE(PictureSize(&card, "No"), QSize(85, 26));
        QCOMPARE(PictureSize(&card, "PLAYAGAIN"), QSize(272, 120));
        QCOMPARE(PictureSize(&card, "QUIT"), QSize(272, 83));
        QCOMPARE(PictureSize(&card, "NEW"), QSize(272, 83));
    }

    void answers_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");  // -2: the previous answer stays

        struct Case {
            const char* name;
            Act act;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int expected;
        };
        const Qt::KeyboardModifiers none;
        const Case cases[] = {
            {"Y", Act::Key, Qt::Key_Y, none, 1},
            {"Shift+Y", Act::Key, Qt::Key_Y, Qt::ShiftModifier, 1},
            {"N", Act::Key, Qt::Key_N, none, 0},
            {"Shift+N", Act::Key, Qt::Key_N, Qt::ShiftModifier, 0},
            {"Shift+Y, Shift up first", Act::ShiftReleasedFirst, Qt::Key_Y, Qt::ShiftModifier, 1},
            {"Shift+N, Shift up first", Act::ShiftReleasedFirst, Qt::Key_N, Qt::ShiftModifier, 0},
            {"J, no yes letter in English", Act::Key, Qt::Key_J, none, -2},
            {"Shift+J, Shift up first", Act::ShiftReleasedFirst, Qt::Key_J, Qt::ShiftModifier, -2},
            {"Enter", Act::Key, Qt::Key_Return, none, -2},
            {"keypad Enter", Act::Key, Qt::Key_Enter, Qt::KeypadModifier, -2},
            {"Escape", Act::Key, Qt::Key_Escape, none, -2},
            {"Space", Act::Key, Qt::Key_Space, none, -2},
            {"F1", Act::Key, Qt::Key_F1, none, -2},
            {"Yes", Act::ClickYes, Qt::Key_unknown, none, 1},
            {"No", Act::ClickNo, Qt::Key_unknown, none, 0},
            {"Yes with the right button", Act::RightClickYes, Qt::Key_unknown, none, 1},
            {"Yes dragged off and released elsewhere", Act::DragOffYes, Qt::Key_unknown, none, 1},
            {"No dragged off and released elsewhere", Act::DragOffNo, Qt::Key_unknown, none, 0},
        };
        for (const Case& c : cases) {
            // Each case runs from all three starting answers, so 18 cases make 54 rows. That
            // separates setting an answer from leaving it alone: Y after 1 would pass even if the
            // key did nothing, but Y after 0 has to turn into 1.
            for (int previous : {-1, 0, 1}) {
                // Turns the -2 mark into the row's own starting value: "Escape after 1" expects 1,
                // while "N after 1" expects 0.
                QTest::addRow("%s after %d", c.name, previous)
                    << c.act << c.key << c.modifiers << previous << (c.expected == -2 ? previous : c.expected);
            }
        }
    }

    // Every key release and every release of a pressed button closes the card;
    // only Y, N, Yes and No change the answer.
    void answers()
    {
        QFETCH(Act, act);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, previous);
        QFETCH(int, expected);

        TForm3 card;
        card.SetTag(previous);
        bool openAfterPress = false;
        bool pressedLook = false;
        const bool closed = ClosedByAct(card, [&](QWindow* window) {
            if (act == Act::Key) {
                // Press and release are sent apart so that the card can be seen still open between
                // them; the answer belongs to the release.
                QTest::keyPress(window, key, modifiers);
                openAfterPress = card.isVisible();
                QTest::keyRelease(window, key, modifiers);
                return;
            }
            if (act == Act::ShiftReleasedFirst) {
                QTest::keyPress(window, Qt::Key_Shift, modifiers);
                QTest::keyPress(window, key, modifiers);
                // Shift comes up while the letter is still down. If that release counted as a key
                // release like the others, the card would close with the old answer before the
                // letter was let go.
                QTest::keyRelease(window, Qt::Key_Shift, modifiers);
                openAfterPress = card.isVisible();
                // Sent without modifiers, since Shift is already up. The letter must be recognised
                // all the same.
                QTest::keyRelease(window, key);
                return;
            }
            PictureControl* button = (act == Act::ClickNo || act == Act::DragOffNo) ? card.No() : card.Yes();
            const Qt::MouseButton mouse = act == Act::RightClickYes ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(window, mouse, {}, CenterOf(button));
            openAfterPress = card.isVisible();
            pressedLook = !button->pictureShown();
            QPoint releaseAt = CenterOf(button);
            // Unlike a click cancelled by dragging away, these rows expect the answer to count:
            // once pressed, the button answers wherever the mouse is let go, even outside the
            // card.
            if (act == Act::DragOffYes || act == Act::DragOffNo) {
                QTest::mouseMove(window, QPoint(150, 60));
                releaseAt = kOutside;
            }
            QTest::mouseRelease(window, mouse, {}, releaseAt);
        });
        QVERIFY(openAfterPress);
        // Key rows never press a button, so pressedLook stays false for them.
        if (act != Act::Key && act != Act::ShiftReleasedFirst)
            QVERIFY(pressedLook);
        QVERIFY(closed);
        QCOMPARE(card.Tag(), expected);
        // Both buttons must look raised again, because the same card can be shown once more.
        QVERIFY(card.Yes()->pictureShown());
        QVERIFY(card.No()->pictureShown());
    }

    void modifierAloneLeavesTheCardOpen_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Shift") << Qt::Key_Shift;
        QTest::newRow("Ctrl") << Qt::Key_Control;
        QTest::newRow("Alt") << Qt::Key_Alt;
        QTest::newRow("Meta") << Qt::Key_Meta;
        QTest::newRow("Caps Lock") << Qt::Key_CapsLock;
    }

    // A modifier is half of a chord: the key that comes with it answers.
    void modifierAloneLeavesTheCardOpen()
    {
        QFETCH(Qt::Key, key);
        TForm3 card;
        card.SetTag(1);
        // The Tag starts at 1, so a modifier that answered no would show up in the check below as
        // well as one that closed the card.
        QVERIFY(!ClosedByAct(card, [&](QWindow* window) { QTest::keyClick(window, key); }));
        QCOMPARE(card.Tag(), 1);
    }

    // The card is named by the question its caller put in, in the window system too.
    void titledByItsQuestion()
    {
        TForm3 card;
        // Done before the card is shown: the title follows from the picture in INFO, and a card
        // without a question is called "Question".
        card.INFO()->setPicture(card.QUIT()->picture());
        QString title;
        QVERIFY(ClosedByAct(card, [&](QWindow* window) {
            // Taken from the QWindow while the card is open, so it is the title passed to the
            // window system and not just the widget's property.
            title = window->title();
            QTest::keyClick(window, Qt::Key_N);
        }));
        QCOMPARE(title, QStringLiteral("Quit?"));
        // The leading space means the hint about the keys follows other words and is not the whole
        // description.
        QVERIFY(card.accessibleDescription().endsWith(QStringLiteral(" Y for yes, N for no.")));
        QCOMPARE(card.objectName(), QStringLiteral("TForm3"));
    }

    void readerAnswers_data()
    {
        QTest::addColumn<KeyStrokes>("keys");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("focused");  // when the card stays open

        const Qt::KeyboardModifiers none;
        const KeyStroke tab{Qt::Key_Tab, none}, space{Qt::Key_Space, none}, enter{Qt::Key_Return, none};
        const KeyStroke backtab{Qt::Key_Backtab, Qt::ShiftModifier}, shiftUp{Qt::Key_Shift, none};
        // clang-format off
        QTest::addRow("Space on the focused Yes after No") << KeyStrokes{space} << 0 << true << 1 << QString();
        // In the rows where a key answers, the previous answer differs from the expected one, so a
        // key that only closed the card would fail.
        QTest::addRow("Enter on the focused Yes after No") << KeyStrokes{enter} << 0 << true << 1 << QString();
        QTest::addRow("Enter on the focused Yes first") << KeyStrokes{enter} << -1 << true << 1 << QString();
        QTest::addRow("keypad Enter on Yes") << KeyStrokes{{Qt::Key_Enter, Qt::KeypadModifier}} << 0 << true << 1 << QString();
        // Yes has the focus when the card opens, so a single Tab reaches No.
        QTest::addRow("Tab to No, Space after Yes") << KeyStrokes{tab, space} << 1 << true << 0 << QString();
        QTest::addRow("Shift+Tab to No, Enter") << KeyStrokes{{Qt::Key_Backtab, Qt::ShiftModifier}, enter} << 1 << true << 0 << QString();
        // The second Tab comes back to Yes, so the focus goes round these two buttons alone.
        QTest::addRow("Tab twice, back on Yes") << KeyStrokes{tab, tab, space} << 0 << true << 1 << QString();
        // Differs from the card without a reader, where Escape closes it and keeps the previous
        // answer, here 1.
        QTest::addRow("Escape after Yes is No") << KeyStrokes{{Qt::Key_Escape, none}} << 1 << true << 0 << QString();
        QTest::addRow("Tab alone answers nothing") << KeyStrokes{tab} << 1 << false << 1 << QStringLiteral("No");
        // Letting go of Shift ends every Shift+Tab. If it closed the card, nobody could move
        // backwards and then choose.
        QTest::addRow("Shift let go after Shift+Tab") << KeyStrokes{backtab, shiftUp} << 1 << false << 1 << QStringLiteral("No");
        QTest::addRow("Y") << KeyStrokes{{Qt::Key_Y, none}} << 0 << true << 1 << QString();
        QTest::addRow("N with No focused") << KeyStrokes{{Qt::Key_N, none}} << 1 << true << 0 << QString();
        // Keys with no meaning of their own still close the card and keep the answer, as they do
        // without a reader.
        QTest::addRow("F1 keeps the answer") << KeyStrokes{{Qt::Key_F1, none}} << 1 << true << 1 << QString();
        // clang-format on
    }

    // While a screen reader reads the card, its buttons answer as a dialog's do.
    void readerAnswers()
    {
        QFETCH(KeyStrokes, keys);
        QFETCH(int, previous);
        QFETCH(bool, closed);
        QFETCH(int, expected);
        QFETCH(QString, focused);

        // Set before the card is built, so the reader counts as active at whatever point the card
        // asks.
        SetReaderActiveCheck(ReaderOn);
        // QCOMPARE returns from the function when it fails. The guard resets the check on that
        // path too; otherwise the tests that run later would see a reader.
        const auto restore = qScopeGuard([] { SetReaderActiveCheck(nullptr); });
        TForm3 card;
        card.SetTag(previous);
        QString focusAtEnd;
        const bool wasClosed = ClosedByAct(card, [&](QWindow* window) {
            // Inside the lambda a failed QCOMPARE leaves only the lambda: the failure is recorded,
            // no keys are sent, and ClosedByAct then closes the card.
            QCOMPARE(card.focusWidget(), card.Yes());
            for (const KeyStroke& stroke : keys)
                QTest::keyClick(window, stroke.key, stroke.modifiers);
            // Only compared when the card stays open; for the closing rows the table leaves the
            // name empty.
            focusAtEnd = card.focusWidget() ? card.focusWidget()->objectName() : QString();
        });
        QCOMPARE(wasClosed, closed);
        QCOMPARE(card.Tag(), expected);
        if (!closed)
            QCOMPARE(focusAtEnd, focused);
    }

    void autoRepeatedReleaseDoesNotClose()
    {
        TForm3 card;
        QVERIFY(!ClosedByAct(card, [](QWindow* window) {
            QTest::simulateEvent(window, true, Qt::Key_Y, {}, "y", false);
            QTest::simulateEvent(window, false, Qt::Key_Y, {}, "y", true);
            QTest::simulateEvent(window, true, Qt::Key_Y, {}, "y", true);
        }));
        // Still -1, so neither the true press nor the repeated release gave an answer.
        QCOMPARE(card.Tag(), -1);
    }

    // The answer outlives the showing, and the next showing starts from it.
    void answerCarriesOverToTheNextShowing()
    {
        TForm3 card;
        QVERIFY(ClosedByAct(card, [](QWindow* w) { QTest::keyClick(w, Qt::Key_Y); }));
        // Space closes the card without answering, so the 1 checked below can only come from the
        // first showing.
        QVERIFY(ClosedByAct(card, [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space); }));
        QCOMPARE(card.Tag(), 1);
    }
};

QTEST_MAIN(YesNoCardTest)
#include "yes_no_card_test.moc"
