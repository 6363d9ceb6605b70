/*
 * Checks TForm2, a frameless card that stays on top, by driving it as a user would. ClosedByAct
 * opens the card modally, runs the test's lambda once the window is exposed and reports whether
 * that lambda closed it. Keys and clicks go to the native QWindow, so they take the normal route
 * through Qt to the card and its controls. Each test builds its own card, so no state passes
 * between tests.
 */
#include <QTest>

#include "assets/pictures/places.h"
#include "tests/cards/modal.h"
#include "ui/picture_control.h"
#include "ui/unit2.h"

// QtTest runs the private slots as tests. A slot ending in _data fills the table whose rows the
// slot of the same base name reads with QFETCH.
class InfoCardTest : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TForm2 card;
        QCOMPARE(card.size(), QSize(317, 195));
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(card.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(card.OK_BUTTON()->geometry(), art::kCardOkPlace);
        QCOMPARE(card.BACK()->pos(), QPoint(0, 0));
        // The card is not shown here, so isVisible() would be false for its children anyway;
        // isHidden() is true only for a control that showing the card would not bring up.
        QVERIFY(card.RULES()->isHidden());
        QVERIFY(card.ABOUT()->isHidden());
        QCOMPARE(PictureSize(&card, "OK_BUTTON"), QSize(65, 29));
        QCOMPARE(PictureSize(&card, "RULES"), QSize(317, 195));
        QCOMPARE(PictureSize(&card, "ABOUT"), QSize(317, 195));
    }

    void keys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        // A plain QDialog rejects itself when Escape is pressed, so this row holds only while the
        // card handles that key itself.
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << false;
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << false;
        QTest::newRow("Y") << Qt::Key_Y << Qt::KeyboardModifiers() << false;
    }

    // Enter closes on its release only; nothing else closes it, not even Escape.
    void keys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, closes);
        TForm2 card;
        const KeyOutcome outcome = PressAndRelease(card, key, modifiers);
        // This flag starts as false and is set inside the act, so the row also fails when the
        // window never got exposed, even where no close is expected.
        QVERIFY(outcome.openAfterPress);
        QCOMPARE(outcome.closed, closes);
    }

    void autoRepeatedEnterReleaseDoesNotClose()
    {
        TForm2 card;
        QVERIFY(!ClosedByAct(card, [](QWindow* window) {
            // The last argument marks the event as an auto-repeat. A held key sends such pairs,
            // and neither half may count as the user letting go of Enter.
            QTest::simulateEvent(window, true, Qt::Key_Return, {}, QString(), true);
            QTest::simulateEvent(window, false, Qt::Key_Return, {}, QString(), true);
        }));
    }

    void okClickClosesWithButtonShown()
    {
        TForm2 card;
        bool pressedLook = false;
        QVERIFY(ClosedByAct(card, [&](QWindow* window) {
            QTest::mousePress(window, Qt::LeftButton, {}, CenterOf(card.OK_BUTTON()));
            // pictureShown() is false while the button is held down, so the pressed look has to be
            // read between the press and the release.
            pressedLook = !card.OK_BUTTON()->pictureShown();
            QTest::mouseRelease(window, Qt::LeftButton, {}, CenterOf(card.OK_BUTTON()));
        }));
        QVERIFY(pressedLook);
        QVERIFY(card.OK_BUTTON()->pictureShown());
    }

    void okReleasedElsewhereOnlyRestoresTheButton()
    {
        TForm2 card;
        QVERIFY(!ClosedByAct(card, [&](QWindow* window) {
            QTest::mousePress(window, Qt::LeftButton, {}, CenterOf(card.OK_BUTTON()));
            QTest::mouseMove(window, QPoint(20, 20));
            // The release lands left of and below the card. Qt still delivers it to the control
            // that took the press, which is how the button gets its picture back.
            QTest::mouseRelease(window, Qt::LeftButton, {}, kOutside);
        }));
        QVERIFY(card.OK_BUTTON()->pictureShown());
    }

    void rightClickOnOkDoesNotClose()
    {
        TForm2 card;
        bool pressedLook = false;
        QVERIFY(!ClosedByAct(card, [&](QWindow* window) {
            QTest::mousePress(window, Qt::RightButton, {}, CenterOf(card.OK_BUTTON()));
            // The right button gives the same pressed look as the left; only the close is
            // withheld.
            pressedLook = !card.OK_BUTTON()->pictureShown();
            QTest::mouseRelease(window, Qt::RightButton, {}, CenterOf(card.OK_BUTTON()));
        }));
        QVERIFY(pressedLook);
        QVERIFY(card.OK_BUTTON()->pictureShown());
    }

    // The same card shows again after closing, with the picture last put in.
    void showsAgainWithTheLastPicture()
    {
        TForm2 card;
        QPixmap rules(317, 195);
        rules.fill(Qt::red);
        card.BACK()->setPicture(rules);
        QVERIFY(ClosedByAct(card, [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return); }));
        QVERIFY(ClosedByAct(card, [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return); }));
        QCOMPARE(card.BACK()->picture().toImage().pixelColor(5, 5), QColor(Qt::red));
    }
};

// The Q_OBJECT class lives in a .cpp file, so the moc output must be included after it for the
// test to link.
QTEST_MAIN(InfoCardTest)
#include "info_card_test.moc"
