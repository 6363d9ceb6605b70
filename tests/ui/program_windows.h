#pragma once

#include "app.h"
#include "center_on_main_form.h"
#include "forms.h"
#include "high_scores.h"
#include "main_window_logic.h"
#include "picture_control.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A modal window as it was when it came up.
struct Showing {
    QWidget* window = nullptr;
    bool placedOverMainWindow = false;
    QImage picture;                 // what INFO or BACK held; null for other windows
    std::vector<std::string> cues;  // cues started before it came up
    int enabledSquares = 0;
    QString text;                   // a message box's text
};

// What the player does to a window that came up.
using Answer = std::function<void(QWindow*)>;

// The five windows as start-up makes them, on a store of the test's own, with
// the cues and terminate requests recorded. Modal windows are answered from
// a queue as they come up; one that comes up unasked for is closed at once.
class ProgramWindows : public testing::Test {
protected:
    static constexpr std::uint32_t kNow = 1700000000;

    void SetUp() override { Start(kNow); }

    void Start(std::uint32_t now)
    {
        ASSERT_TRUE(dir.isValid());
        store = dir.filePath(QStringLiteral("registry.sqlite")).toStdString();
        savedStoreVariable = qgetenv("BRAMBLEROUTE_REGISTRY");
        qputenv("BRAMBLEROUTE_REGISTRY", QByteArray::fromStdString(store));
        HighScoreTable = HighScores{};

        form = std::make_unique<TForm1>(
            [this](const char* name) {
                cues.emplace_back(name);
                if (failingCue == name)
                    throw std::runtime_error(failingCue + " cannot sound");
            },
            [now] { return now; });
        form->SetTerminate([this] { ++terminateRequests; });
        form2 = std::make_unique<TForm2>();
        form3 = std::make_unique<TForm3>();
        form4 = std::make_unique<TForm4>();
        form5 = std::make_unique<TForm5>();
        form4->SetTable(&HighScoreTable);
        Form1 = form.get();
        Form2 = form2.get();
        Form3 = form3.get();
        Form4 = form4.get();
        Form5 = form5.get();
        form->ShowCentredOnDesktop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        window = form->windowHandle();

        QObject::connect(&watcher, &QTimer::timeout, [this] { AnswerModal(); });
        watcher.start(0);
    }

    void TearDown() override
    {
        watcher.stop();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        Form5 = nullptr;
        qputenv("BRAMBLEROUTE_REGISTRY", savedStoreVariable);
    }

    // The player's part in the windows, in the order they come up.
    void Then(Answer answer) { answers.push_back(std::move(answer)); }

    static Answer Click(const char* child)
    {
        return [child](QWindow* w) {
            const auto* control = QApplication::activeModalWidget()->findChild<QWidget*>(QLatin1String(child));
            ASSERT_NE(control, nullptr) << child;
            QTest::mouseClick(w, Qt::LeftButton, {}, control->mapTo(control->window(), control->rect().center()));
        };
    }
    static Answer Key(Qt::Key key)
    {
        return [key](QWindow* w) { QTest::keyClick(w, key); };
    }
    static Answer Type(const std::string& name)
    {
        return [name](QWindow* w) {
            for (char c : name)
                QTest::keyClick(w, c);
            QTest::keyClick(w, Qt::Key_Return);
        };
    }
    static Answer Accept()
    {
        return [](QWindow*) { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); };
    }

    QPoint Centre(const QWidget* control) const
    {
        return control->mapTo(form.get(), control->rect().center());
    }
    QPoint CentreOfSquare(int index) const { return Centre(form->BoardSquares[index]); }

    // A press on the control and a release wherever `releaseAt` says.
    void PressAndRelease(const QWidget* control, Qt::MouseButton button = Qt::LeftButton,
        std::optional<QPoint> releaseAt = std::nullopt)
    {
        QTest::mousePress(window, button, {}, Centre(control));
        QTest::mouseRelease(window, button, {}, releaseAt.value_or(Centre(control)));
    }
    void ClickSquare(int index) { QTest::mouseClick(window, Qt::LeftButton, {}, CentreOfSquare(index)); }

    // One knight move from the knight's square, so that a new game would show.
    void MoveOnce()
    {
        const int knight = form->Game().State().KnightIndex;
        const int x = SquareX(knight), y = SquareY(knight);
        for (auto [dx, dy] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}})
            if (x + dx >= 1 && x + dx <= 8 && y + dy >= 1 && y + dy <= 8) {
                ClickSquare(SquareIndex(x + dx, y + dy));
                break;
            }
        ASSERT_EQ(form->SCORE->text(), QStringLiteral("2"));
        cues.clear();
    }

    // Runs `inside` from the application's own loop, with the program's real
    // terminate request. The loop's result: 0 after a terminate request,
    // kStillRunning when it was still running after `patienceMs`.
    static constexpr int kStillRunning = 77;
    int RunInLoop(const std::function<void()>& inside, int patienceMs = 300)
    {
        form->SetTerminate(Terminate);
        QTimer::singleShot(0, form.get(), inside);
        QTimer::singleShot(patienceMs, form.get(), [] { QCoreApplication::exit(kStillRunning); });
        return QApplication::exec();
    }

    int EnabledSquares() const
    {
        int enabled = 0;
        for (const PictureControl* square : form->BoardSquares)
            enabled += square->isEnabled();
        return enabled;
    }
    bool ShowsLook(int index, const PictureControl* holder) const
    {
        return form->BoardSquares[index]->picture().toImage() == holder->picture().toImage();
    }

    QTemporaryDir dir;
    std::string store;
    QByteArray savedStoreVariable;
    std::vector<std::string> cues;
    std::string failingCue;  // starting this cue raises, as a broken output might
    int terminateRequests = 0;
    std::vector<Showing> showings;
    std::deque<Answer> answers;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
    QWindow* window = nullptr;

private:
    void AnswerModal()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || busy)
            return;
        busy = true;
        showings.push_back(Record(dialog));
        if (!QTest::qWaitForWindowExposed(dialog->windowHandle()) || answers.empty()) {
            dialog->done(QDialog::Rejected);
        } else {
            Answer answer = std::move(answers.front());
            answers.pop_front();
            answer(dialog->windowHandle());
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the answer left " << dialog->metaObject()->className() << " open";
                dialog->done(QDialog::Rejected);
            }
        }
        busy = false;
    }

    Showing Record(QDialog* dialog) const
    {
        Showing seen;
        seen.window = dialog;
        seen.placedOverMainWindow = dialog->pos()
            == CenteredPosition(form->frameGeometry(), dialog->frameGeometry().size(),
                QGuiApplication::primaryScreen()->size());
        if (dialog == form3.get())
            seen.picture = form3->INFO()->picture().toImage();
        else if (dialog == form2.get())
            seen.picture = form2->BACK()->picture().toImage();
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen.text = box->text();
        seen.cues = cues;
        seen.enabledSquares = EnabledSquares();
        return seen;
    }

    QTimer watcher;
    bool busy = false;
};
