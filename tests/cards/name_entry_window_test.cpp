/*
 * Checks TForm5, a window with a one-line field, Edit1, and an OK picture, Image2, that closes it.
 * Tests of keys, clicks and typing show the window through ClosedByAct and send events to its
 * QWindow, so typed text reaches the field only while that has the focus. Tests of the field's own
 * rules call it directly and need no showing. The field starts out holding "Edit1", which is why
 * that text is expected wherever a test has typed nothing.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

#include "tests/cards/modal.h"
#include "ui/picture_control.h"
#include "ui/unit5.h"

namespace {

// Sends one key click per byte up to the terminating nul, so it suits plain ASCII only; a
// multi-byte character would arrive in pieces. The clicks go to the window, which passes them to
// the widget with the focus.
void TypeText(QWindow* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

}  // namespace

class NameEntryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TForm5 window;
        QCOMPARE(window.size(), QSize(282, 104));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.Edit1()->geometry(), QRect(23, 39, 168, 16));
        QCOMPARE(window.Edit1()->text(), QString("Edit1"));
        QCOMPARE(window.Edit1()->maxLength(), 28);
        QVERIFY(!window.Edit1()->hasFrame());
        QCOMPARE(window.Image2()->geometry(), QRect(130, 64, 65, 29));
        QCOMPARE(PictureSize(&window, "Image2"), QSize(65, 29));
        QCOMPARE(PictureSize(&window, "Image1"), QSize(282, 104));
        // QFontInfo tells which font was really matched, whereas font() would repeat what was
        // asked for. These checks therefore need DejaVu Sans to be available where the test runs.
        const QFontInfo font(window.Edit1()->font());
        QCOMPARE(font.family(), QString("DejaVu Sans"));
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(font.bold());
        QCOMPARE(window.Edit1()->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(window.Edit1()->palette().color(QPalette::Text), QColor(128, 128, 0));
    }

    // The field has the focus with all of its text selected whenever the
    // window opens, and keeps the text from the last showing.
    void opensWithTheLastTextSelected()
    {
        TForm5 window;
        QString firstSelection;
        QVERIFY(ClosedByAct(window, [&](QWindow* w) {
            // The selection is read before anything is typed, because the first letter replaces
            // it. That replacement is also why the result is "Ann" and not "Ann" joined to
            // "Edit1".
            firstSelection = window.Edit1()->selectedText();
            TypeText(w, "Ann");
            QTest::keyClick(w, Qt::Key_Return);
        }));
        QCOMPARE(firstSelection, QString("Edit1"));
        QCOMPARE(window.Edit1()->text(), QString("Ann"));

        bool focused = false;
        QString secondSelection;
        // The same window object is shown a second time. Its text is now "Ann", so this showing
        // tells a fresh selection apart from one left over from the first.
        QVERIFY(ClosedByAct(window, [&](QWindow* w) {
            focused = window.Edit1()->hasFocus();
            secondSelection = window.Edit1()->selectedText();
            QTest::keyClick(w, Qt::Key_Return);
        }));
        QVERIFY(focused);
        QCOMPARE(secondSelection, QString("Ann"));
    }

    void focusReasonDecidesSelection_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Tab") << Qt::TabFocusReason << true;
        QTest::newRow("Backtab") << Qt::BacktabFocusReason << true;
        // QLineEdit selects its text by itself on the Tab and Backtab reasons but not on this one
        // or the next, so these two rows rest on the field's own handling.
        QTest::newRow("window activated") << Qt::ActiveWindowFocusReason << true;
        QTest::newRow("other") << Qt::OtherFocusReason << true;
        // A click sets the cursor where the user pointed, and a closing popup returns to work in
        // progress; selecting everything would spoil both.
        QTest::newRow("mouse") << Qt::MouseFocusReason << false;
        QTest::newRow("popup closed") << Qt::PopupFocusReason << false;
    }

    void focusReasonDecidesSelection()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, selected);
        TForm5 window;
        QLineEdit* edit = window.Edit1();
        edit->setText("Bob");
        // Starts from no selection, so whatever is selected afterwards comes from the focus event
        // alone.
        edit->deselect();
        // The event is made by hand and sent straight to the field. That fixes the reason exactly,
        // without relying on the window system to move the focus.
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QApplication::sendEvent(edit, &focusIn);
        QCOMPARE(edit->hasSelectedText(), selected);
        if (selected)
            QCOMPARE(edit->selectedText(), QString("Bob"));
    }

    void takesAtMost28Characters()
    {
        TForm5 window;
        QVERIFY(ClosedByAct(window, [&](QWindow* w) {
            // This is 30 characters, 26 letters and 4 digits. The field takes the first 28, so the
            // last two, "2" and "3", are dropped and the text ends in "01".
            TypeText(w, "abcdefghijklmnopqrstuvwxyz0123");
            QTest::keyClick(w, Qt::Key_Return);
        }));
        QCOMPARE(window.Edit1()->text(), QString("abcdefghijklmnopqrstuvwxyz01"));
    }

    // A stored name ends at its first "[", so the field never holds one.
    void refusesTheLeftBracket()
    {
        TForm5 window;
        QLineEdit* edit = window.Edit1();
        QVERIFY(ClosedByAct(window, [&](QWindow* w) {
            // The bracket is dropped by itself: the "e" and "x" typed after it still arrive, which
            // gives "Alex" and not "Al".
            TypeText(w, "Al[ex");
            QTest::keyClick(w, Qt::Key_Return);
        }));
        QCOMPARE(edit->text(), QString("Alex"));

        // Text set from code is filtered too. Both "[" go and the "]" stays.
        edit->setText("A[b]c[");
        QCOMPARE(edit->text(), QString("Ab]c"));

        edit->setText("Jo");
        // The paste goes in after the "J". "[x[y" shrinks to "xy", so the text becomes "J" + "xy"
        // + "o" and the cursor moves from 1 to 3, counting only the characters that were kept.
        edit->setCursorPosition(1);
        QGuiApplication::clipboard()->setText("[x[y");
        edit->paste();
        QCOMPARE(edit->text(), QString("Jxyo"));
        QCOMPARE(edit->cursorPosition(), 3);
    }

    void keys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << false;
        // Left is a key the field uses itself to move the cursor; its release must not be taken
        // for an answer.
        QTest::newRow("Left") << Qt::Key_Left << Qt::KeyboardModifiers() << false;
    }

    // Enter closes on its release, not its press; Escape never closes.
    void keys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, closes);
        TForm5 window;
        const KeyOutcome outcome = PressAndRelease(window, key, modifiers);
        QVERIFY(outcome.openAfterPress);
        QCOMPARE(outcome.closed, closes);
        // All the text is selected when the window opens, so a key that inserted anything would
        // have replaced "Edit1".
        QCOMPARE(window.Edit1()->text(), QString("Edit1"));
    }

    // The key press that opened the window happened before it was there.
    void enterReleaseWithoutItsPressCloses()
    {
        TForm5 window;
        // The window may not insist on having seen the press: someone still holding Enter from the
        // step before sends it only the release.
        QVERIFY(ClosedByAct(window, [](QWindow* w) { QTest::keyRelease(w, Qt::Key_Return); }));
    }

    void autoRepeatedEnterReleaseDoesNotClose()
    {
        TForm5 window;
        QVERIFY(!ClosedByAct(window, [](QWindow* w) {
            // A real press, then a release and a press marked as repeats, is what holding the key
            // down looks like. The true release never comes, so the window has to stay open.
            QTest::simulateEvent(w, true, Qt::Key_Return, {}, "\r", false);
            QTest::simulateEvent(w, false, Qt::Key_Return, {}, "\r", true);
            QTest::simulateEvent(w, true, Qt::Key_Return, {}, "\r", true);
        }));
    }

    void okPicture_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releaseOutside");
        QTest::addColumn<bool>("closes");
        QTest::newRow("left click") << Qt::LeftButton << false << true;
        QTest::newRow("left, released outside") << Qt::LeftButton << true << false;
        QTest::newRow("right click") << Qt::RightButton << false << false;
    }

    // A left click on the OK picture closes; it never shows a pressed look.
    void okPicture()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releaseOutside);
        QFETCH(bool, closes);
        TForm5 window;
        bool shownWhilePressed = false;
        const bool closed = ClosedByAct(window, [&](QWindow* w) {
            QTest::mousePress(w, button, {}, CenterOf(window.Image2()));
            // Read between press and release. The flag starts as false, so the check after the act
            // also fails when the act never ran.
            shownWhilePressed = window.Image2()->pictureShown();
            // Dragging off before letting go cancels the click; the left button closes the window
            // only when it is also released on the picture.
            QTest::mouseRelease(w, button, {}, releaseOutside ? kOutside : CenterOf(window.Image2()));
        });
        QVERIFY(shownWhilePressed);
        QCOMPARE(closed, closes);
    }
};

QTEST_MAIN(NameEntryWindowTest)
#include "name_entry_window_test.moc"
