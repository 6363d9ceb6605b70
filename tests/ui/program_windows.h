#pragma once

#include "scores/high_scores.h"
#include "tests/support/knight_move.h"
#include "tests/support/start_square.h"
#include "ui/app.h"
#include "ui/center_on_main_form.h"
#include "ui/forms.h"
#include "ui/main_window_logic.h"
#include "ui/picture_control.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"
#include "ui/unit5.h"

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
    QImage picture;  // what INFO or BACK held; null for other windows
    std::vector<std::string> cues;  // cues started before it came up
    int enabledSquares = 0;
    QString text;  // a message box's text
};

// What the player does to a window that came up.
using Answer = std::function<void(QWindow*)>;

// The five windows as start-up makes them, on a store of the test's own, with
// the cues and terminate requests recorded. Modal windows are answered from
// a queue as they come up; one that comes up unasked for is closed at once.
class ProgramWindows : public testing::Test {
protected:
    void SetUp() override { Start(testsupport::kFakeNow); }

    void Start(std::uint32_t now)
    {
        ASSERT_TRUE(dir.isValid());
        store = dir.filePath(QStringLiteral("registry.sqlite")).toStdString();
        savedStoreVariable = qgetenv("BRAMBLEROUTE_REGISTRY");
        qputenv("BRAMBLEROUTE_REGISTRY", QByteArray::fromStdString(store));
        HighScoreTable = HighScores{};

        CueFn playCue = [this](const char* name) {
            cues.emplace_back(name);
            if (failingCue == name)
                throw std::runtime_error(failingCue + " cannot sound");
        };
        Clock clock = [now] { return now; };
        if (restAfterFirstPaint)
            forms = std::make_unique<ProgramForms>(ProgramForms::RestAfterFirstPaint{}, std::move(playCue),
                                                   std::move(clock), [this](int number) {
                                                       formsMade.push_back(number);
                                                       BeforeForm(number);
                                                   });
        else
            forms = std::make_unique<ProgramForms>(std::move(playCue), std::move(clock));
        form = Form1;
        form->SetTerminate([this] { ++terminateRequests; });
        QObject::connect(&watcher, &QTimer::timeout, [this] { AnswerModal(); });
        if (restAfterFirstPaint) {
            watcher.start(0);
        } else {
            TakeTheOtherForms();
            BeforeShow();
        }
        form->ShowCenteredOnDesktop();
        window = form->windowHandle();
        JustShown();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        TakeTheOtherForms();
        watcher.start(0);
    }

    void TakeTheOtherForms()
    {
        form2 = Form2;
        form3 = Form3;
        form4 = Form4;
        form5 = Form5;
    }

    void TearDown() override
    {
        watcher.stop();
        forms.reset();
        qputenv("BRAMBLEROUTE_REGISTRY", savedStoreVariable);
    }

    // What a fixture puts in place once the windows exist, before the main window is first shown.
    virtual void BeforeShow() { }
    // What a fixture does between the showing of the main window and its first paint.
    virtual void JustShown() { }
    // Called as start-up's own way is about to make Form2 to Form5 (number 2 to 5).
    virtual void BeforeForm(int) { }

    // The player's part in the windows, in the order they come up.
    void Then(Answer answer) { answers.push_back(std::move(answer)); }
    // For tests that answer modal windows with timers of their own.
    void StopAnsweringModals() { watcher.stop(); }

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

    QPoint Center(const QWidget* control) const
    {
        return control->mapTo(form, control->rect().center());
    }
    QPoint CenterOfSquare(int index) const { return Center(form->BoardSquares[index]); }

    // A press on the control and a release wherever `releaseAt` says.
    void PressAndRelease(const QWidget* control, Qt::MouseButton button = Qt::LeftButton,
                         std::optional<QPoint> releaseAt = std::nullopt)
    {
        QTest::mousePress(window, button, {}, Center(control));
        QTest::mouseRelease(window, button, {}, releaseAt.value_or(Center(control)));
    }
    void ClickSquare(int index) { QTest::mouseClick(window, Qt::LeftButton, {}, CenterOfSquare(index)); }

    // One knight move from the knight's square, so that a new game would show.
    void MoveOnce()
    {
        ClickSquare(testsupport::KnightMoveFrom(form->Game().State().KnightIndex));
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
        QTimer::singleShot(0, form, inside);
        QTimer::singleShot(patienceMs, form, [] { QCoreApplication::exit(kStillRunning); });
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

    // Start-up's own way: the main window alone, the others right after its
    // first paint; formsMade lists them (2 to 5) as they are made.
    bool restAfterFirstPaint = false;
    std::vector<int> formsMade;

    QTemporaryDir dir;
    std::string store;
    QByteArray savedStoreVariable;
    std::vector<std::string> cues;
    std::string failingCue;  // starting this cue raises, as a broken output might
    int terminateRequests = 0;
    std::vector<Showing> showings;
    std::deque<Answer> answers;
    std::unique_ptr<ProgramForms> forms;
    TForm1* form = nullptr;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
    TForm5* form5 = nullptr;
    QWindow* window = nullptr;

private:
    void AnswerModal()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || busy)
            return;
        TakeTheOtherForms();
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
        if (dialog == form3)
            seen.picture = form3->INFO()->picture().toImage();
        else if (dialog == form2)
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
