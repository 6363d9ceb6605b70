// The keys a screen reader keeps for itself (its keypad commands, and keys
// pressed while Insert or Caps Lock is held) as the windows receive them when
// the reader was too slow to keep them: with accessibility active they answer
// nothing; without it every key does what it always did.

#include "tests/ui/program_windows.h"
#include "ui/screen_reader_keys.h"

#include <QLineEdit>

namespace {

struct KeyStep {
    QEvent::Type type;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool repeat = false;  // the window system's automatic repeat of a key held down
};
using Keys = std::vector<KeyStep>;

Keys operator+(Keys first, const Keys& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

Keys Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {{QEvent::KeyPress, key, modifiers}};
}

Keys Release(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {{QEvent::KeyRelease, key, modifiers}};
}

Keys Tap(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {{QEvent::KeyPress, key, modifiers}, {QEvent::KeyRelease, key, modifiers}};
}

// The reader's modifier held around a key.
Keys Chord(Qt::Key modifier, Qt::Key key)
{
    return {{QEvent::KeyPress, modifier, {}}, {QEvent::KeyPress, key, {}}, {QEvent::KeyRelease, key, {}}, {QEvent::KeyRelease, modifier, {}}};
}

// The reader kept the press in time but not the release.
Keys ReleaseOnly(Qt::Key key)
{
    return {{QEvent::KeyRelease, key, {}}};
}

// Every key goes the way a real one comes: from the window system to the
// window, then on to the focused control.
void Send(QWindow* window, const Keys& keys)
{
    for (const KeyStep& step : keys) {
        if (step.repeat) {
            const char typed = QTest::keyToAscii(step.key);
            QTest::simulateEvent(window, step.type == QEvent::KeyPress, step.key, step.modifiers,
                                 typed ? QString(QChar::fromLatin1(typed)) : QString(), true);
        } else if (step.type == QEvent::KeyPress)
            QTest::keyPress(window, step.key, step.modifiers);
        else
            QTest::keyRelease(window, step.key, step.modifiers);
    }
}

enum class Where {
    MainWindow,
    QuitCard,
    RulesCard,
    NameEntry
};

// What the keys did: whether the window stayed open (on the main window:
// whether the name entry opened) and the card's answer or the field's text.
struct Outcome {
    bool open = false;
    QString state;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << (o.open ? "open" : "closed") << " \"" << o.state.toStdString() << '"';
}

class ReaderKeys : public ProgramWindows {
protected:
    void TearDown() override
    {
        SetReaderActiveCheck(nullptr);
        ProgramWindows::TearDown();
    }

    Outcome Run(Where where, const Keys& keys)
    {
        showings.clear();
        form3->SetTag(-1);
        form5->Edit1()->setText(QStringLiteral("Edit1"));
        Outcome seen;
        if (where == Where::MainWindow) {
            Send(window, keys);
            seen.open = !showings.empty();
            return seen;
        }
        Then([&](QWindow* w) {
            QWidget* modal = QApplication::activeModalWidget();
            Send(w, keys);
            seen.open = modal->isVisible();
            seen.state = where == Where::QuitCard ? QString::number(form3->Tag())
                : where == Where::NameEntry       ? form5->Edit1()->text()
                                                  : QString();
            if (modal->isVisible())
                QTest::keyClick(w, where == Where::QuitCard ? Qt::Key_Escape : Qt::Key_Return);
        });
        if (where == Where::QuitCard)
            PressAndRelease(form->Image7);
        else if (where == Where::RulesCard)
            PressAndRelease(form->Image5);
        else
            QTest::keyClick(window, Qt::Key_X);
        EXPECT_EQ(showings.size(), 1u);
        return seen;
    }
};

}  // namespace

TEST_F(ReaderKeys, ReaderKeysAnswerNothingWhileAccessibilityIsActiveAndAsEverWithout)
{
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const struct {
        const char* what;
        Where where;
        Keys keys;
        Outcome withReader;
        Outcome without;
    } rows[] = {
        // clang-format off
        {"keypad + on the board", Where::MainWindow, Tap(Qt::Key_Plus, keypad), {false, {}}, {true, {}}},
        {"keypad Enter on the board", Where::MainWindow, Tap(Qt::Key_Enter, keypad), {false, {}}, {true, {}}},
        {"Insert with h on the board", Where::MainWindow, Chord(Qt::Key_Insert, Qt::Key_H), {false, {}}, {true, {}}},
        {"Caps Lock with a on the board", Where::MainWindow, Chord(Qt::Key_CapsLock, Qt::Key_A), {false, {}}, {true, {}}},
        {"keypad 5 with Num Lock on the board", Where::MainWindow, Tap(Qt::Key_5, keypad), {true, {}}, {true, {}}},
        {"a German keypad's decimal key on the board", Where::MainWindow, Tap(Qt::Key_Comma, keypad), {true, {}}, {true, {}}},
        {"h on the board", Where::MainWindow, Tap(Qt::Key_H), {true, {}}, {true, {}}},
        {"keypad Home on the Quit card", Where::QuitCard, Tap(Qt::Key_Home, keypad), {true, "-1"}, {false, "-1"}},
        {"keypad / on the Quit card", Where::QuitCard, Tap(Qt::Key_Slash, keypad), {true, "-1"}, {false, "-1"}},
        {"Insert with y on the Quit card", Where::QuitCard, Chord(Qt::Key_Insert, Qt::Key_Y), {true, "-1"}, {false, "1"}},
        {"a release of y alone on the Quit card", Where::QuitCard, ReleaseOnly(Qt::Key_Y), {true, "-1"}, {false, "1"}},
        {"n on the Quit card", Where::QuitCard, Tap(Qt::Key_N), {false, "0"}, {false, "0"}},
        // The main Left and the keypad's are two keys: the reader keeps only the
        // keypad's, and the card closes at the main one's release.
        {"the main Left let go over a keypad Left on the Quit card", Where::QuitCard,
         Press(Qt::Key_Left) + Press(Qt::Key_Left, keypad) + Release(Qt::Key_Left),
         {false, "-1"}, {false, "-1"}},
        {"keypad Enter on the Rules card", Where::RulesCard, Tap(Qt::Key_Enter, keypad), {true, {}}, {false, {}}},
        {"Enter on the Rules card", Where::RulesCard, Tap(Qt::Key_Return), {false, {}}, {false, {}}},
        {"keypad + in the name entry", Where::NameEntry, Tap(Qt::Key_Plus, keypad), {true, "Edit1"}, {true, "+"}},
        {"keypad Enter in the name entry", Where::NameEntry, Tap(Qt::Key_Enter, keypad), {true, "Edit1"}, {false, "Edit1"}},
        {"b in the name entry", Where::NameEntry, Tap(Qt::Key_B), {true, "b"}, {true, "b"}},
        {"a German keypad's decimal key in the name entry", Where::NameEntry, Tap(Qt::Key_Comma, keypad), {true, ","}, {true, ","}},
        {"the keypad's decimal point in the name entry", Where::NameEntry, Tap(Qt::Key_Period, keypad), {true, "."}, {true, "."}},
        // The keypad Left comes right after the main Left, as a new event where that one was.
        {"a keypad Left while the main Left is down in the name entry", Where::NameEntry,
         Tap(Qt::Key_End) + Press(Qt::Key_Left) + Press(Qt::Key_Left, keypad) + Release(Qt::Key_Left, keypad)
             + Release(Qt::Key_Left) + Tap(Qt::Key_B),
         {true, "Editb1"}, {true, "Edibt1"}},
        // clang-format on
    };
    for (const bool reader : {true, false}) {
        SetReaderActiveCheck(reader ? +[] { return true; } : +[] { return false; });
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (reader ? ", with a screen reader" : ", without one"));
            EXPECT_EQ(Run(row.where, row.keys), reader ? row.withReader : row.without);
        }
    }
    EXPECT_EQ(form->SCORE->text(), QStringLiteral("1"));
}

namespace {

// The key events a control received, as "press b", "release b" with
// " (repeat)" for an automatic repeat.
class KeysReceived : public QObject {
public:
    explicit KeysReceived(QObject* control) { control->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            seen << (event->type() == QEvent::KeyPress ? QStringLiteral("press ") : QStringLiteral("release "))
                    + QKeySequence(key->key()).toString().toLower() + (key->isAutoRepeat() ? QStringLiteral(" (repeat)") : QString());
        }
        return false;
    }
};

Keys Repeated(Qt::Key key)
{
    return {{QEvent::KeyRelease, key, {}, true}, {QEvent::KeyPress, key, {}, true}};
}

}  // namespace

// A key held down repeats as a release and a press marked as repeats. The
// reader's keys, and a repeat's release whose press the reader took, reach no
// control at all; the player's own keys repeat as ever.
TEST_F(ReaderKeys, RepeatsOfTheReadersKeysReachNoControl)
{
    const struct {
        const char* what;
        Keys keys;
        QStringList withReader;
        QString text;
    } rows[] = {
        // clang-format off
        {"a repeat's release of y whose press the reader took", {{QEvent::KeyRelease, Qt::Key_Y, {}, true}}, {}, "Edit1"},
        {"h held while Insert is down",
         Press(Qt::Key_Insert) + Press(Qt::Key_H) + Repeated(Qt::Key_H) + Release(Qt::Key_H) + Release(Qt::Key_Insert), {}, "Edit1"},
        {"b held", Press(Qt::Key_B) + Repeated(Qt::Key_B) + Release(Qt::Key_B), {"press b", "release b (repeat)", "press b (repeat)", "release b"}, "bb"},
        // clang-format on
    };
    SetReaderActiveCheck(+[] { return true; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        form5->Edit1()->setText(QStringLiteral("Edit1"));
        QStringList received;
        QString text;
        Then([&](QWindow* w) {
            KeysReceived field(form5->Edit1());
            Send(w, row.keys);
            received = field.seen;
            text = form5->Edit1()->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QTest::keyClick(window, Qt::Key_X);
        EXPECT_EQ(received, row.withReader);
        EXPECT_EQ(text, row.text);
    }
    // Without a reader the lone repeat's release reaches the field as it came.
    SetReaderActiveCheck(+[] { return false; });
    QStringList received;
    Then([&](QWindow* w) {
        KeysReceived field(form5->Edit1());
        Send(w, rows[0].keys);
        received = field.seen;
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::keyClick(window, Qt::Key_X);
    EXPECT_EQ(received, QStringList{"release y (repeat)"});
}
