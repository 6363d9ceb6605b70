// Start-up as the program does it: the main window is shown first, and the
// window icon and the four other windows come right after its first paint.
// Whatever the player does at once, the window it opens has been made; no
// image plugin is loaded for the first paint.
#include "assets/pictures/icon_sides.h"
#include "assets/pictures/pictures.h"
#include "tests/ui/program_windows.h"

#include <QAccessible>
#include <QIcon>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

// The image plugins, and the SVG library one of them brings, that the process has loaded.
std::vector<std::string> ImageLibrariesLoaded()
{
    std::vector<std::string> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path == std::string::npos)
            continue;
        const std::string file = line.substr(path);
        const bool image = file.find("/imageformats/") != std::string::npos || file.find("libQt6Svg") != std::string::npos;
        if (image && std::find(found.begin(), found.end(), file) == found.end())
            found.push_back(file);
    }
    return found;
}

bool OthersMade()
{
    return Form2 && Form3 && Form4 && Form5;
}

const QList<QSize> kWindowIconSizes = [] {
    QList<QSize> sizes;
    for (std::size_t i = 0; i < art::kWindowIconSideCount; ++i)
        sizes.append(QSize(art::kIconSides[i], art::kIconSides[i]));
    return sizes;
}();

// Notes every paint of the main window and its squares, from before the main window is made.
class PaintLog : public QObject {
public:
    PaintLog() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    int paints = 0;  // of the main window and its 64 squares
    bool anyWithOthersMade = false;
    bool iconSetAtAPaint = false;
    std::vector<std::string> imageLibrariesAtFirstPaint{"(no paint)"};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !Form1)
            return false;
        if (watched != Form1 && !watched->objectName().startsWith(QLatin1String("Square")))
            return false;
        if (paints++ == 0)
            imageLibrariesAtFirstPaint = ImageLibrariesLoaded();
        anyWithOthersMade = anyWithOthersMade || OthersMade();
        iconSetAtAPaint = iconSetAtAPaint || Form1->testAttribute(Qt::WA_SetWindowIcon);
        return false;
    }
};

class StartOrder : public ProgramWindows {
protected:
    StartOrder() { restAfterFirstPaint = true; }

    void JustShown() override
    {
        madeWhenShown = OthersMade();
        iconWhenShown = form->testAttribute(Qt::WA_SetWindowIcon);
    }
    void BeforeForm(int) override { paintsBeforeForm.push_back(log->paints); }

    std::unique_ptr<PaintLog> log = std::make_unique<PaintLog>();
    bool madeWhenShown = true;
    bool iconWhenShown = true;
    std::vector<int> paintsBeforeForm;
};

TEST_F(StartOrder, IconAndOtherWindowsComeRightAfterTheFirstPaint)
{
    EXPECT_FALSE(madeWhenShown);
    EXPECT_FALSE(iconWhenShown);
    EXPECT_FALSE(log->anyWithOthersMade);
    EXPECT_FALSE(log->iconSetAtAPaint);
    // Made in their order, each once the main window and its 64 squares had painted.
    EXPECT_EQ(formsMade, (std::vector<int>{2, 3, 4, 5}));
    ASSERT_EQ(paintsBeforeForm.size(), 4u);
    for (int paints : paintsBeforeForm)
        EXPECT_GE(paints, 65);
    ASSERT_TRUE(OthersMade());
    EXPECT_TRUE(form2 && form3 && form4 && form5);
    EXPECT_EQ(form3->Tag(), -1);

    EXPECT_TRUE(form->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_EQ(form->windowIcon().availableSizes(), kWindowIconSizes);
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), kWindowIconSizes);
    EXPECT_EQ(form4->windowIcon().availableSizes(), kWindowIconSizes);
    const QIcon everySize = brambleroute::knightIcon();
    for (const QSize& size : kWindowIconSizes)
        EXPECT_EQ(form->windowIcon().pixmap(size).toImage(), everySize.pixmap(size).toImage()) << size.width();
}

TEST_F(StartOrder, NoImagePluginIsLoadedForTheFirstPaint)
{
    EXPECT_EQ(log->imageLibrariesAtFirstPaint, std::vector<std::string>{});
}

// What the player does between the showing of the main window and its paint,
// and the window that comes up.
struct AtOnce {
    const char* what;
    std::function<void(TForm1*, QWindow*)> act;
    std::function<QWidget*()> opens;
    const char* picture;  // what the card shows, or nullptr
};

void PrintTo(const AtOnce& input, std::ostream* os)
{
    *os << input.what;
}

class InputAtOnce : public StartOrder, public testing::WithParamInterface<AtOnce> {
protected:
    void JustShown() override
    {
        StartOrder::JustShown();
        GetParam().act(form, window);
    }
};

TEST_P(InputAtOnce, FindsTheWindowItOpensMade)
{
    EXPECT_FALSE(madeWhenShown);
    // A screen reader's press holds the button down for a moment before it acts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !showings.empty(); }, 5000));
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(showings[0].window, GetParam().opens());
    EXPECT_TRUE(showings[0].placedOverMainWindow);
    if (GetParam().picture) {
        EXPECT_EQ(showings[0].picture, ReadPixmap(QString::fromLatin1(GetParam().picture)).toImage());
    }
    EXPECT_EQ(formsMade, (std::vector<int>{2, 3, 4, 5}));
}

// A press and its release sent straight to the control with nothing handled in
// between, as a quick click can come in one batch from the window system.
// (Qt Test's own clicks let the loop run between the two.)
void ClickOn(PictureControl* control)
{
    const QPointF local = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

// Holds the main window's paint back until a card comes up, as a window
// system slow to expose a new window would.
class FirstPaintHeldBack : public QObject {
public:
    explicit FirstPaintHeldBack(QWidget* window) : QObject(window), window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && qobject_cast<QDialog*>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            window_->update();
            return false;
        }
        const bool mainWindow = watched == window_ || watched == window_->windowHandle();
        return mainWindow && (type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint);
    }

private:
    QWidget* window_;
};

// A screen reader's press, as the accessibility bus delivers it: a call
// queued to the loop, which then runs the control's press action. It comes,
// and the button acts, before the main window first paints.
void PressedByAScreenReader(PictureControl* control)
{
    new FirstPaintHeldBack(control->window());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [control] {
            QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        },
        Qt::QueuedConnection);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(StartUp, InputAtOnce, testing::Values(
    AtOnce{"a typed letter", [](TForm1*, QWindow* w) { QTest::keyClick(w, 'q'); },
           [] { return static_cast<QWidget*>(Form5); }, nullptr},
    AtOnce{"the fame button", [](TForm1* f, QWindow*) { ClickOn(f->Image4); },
           [] { return static_cast<QWidget*>(Form4); }, nullptr},
    AtOnce{"the quit button", [](TForm1* f, QWindow*) { ClickOn(f->Image7); },
           [] { return static_cast<QWidget*>(Form3); }, ":/pictures/question_quit.png"},
    AtOnce{"the rules button", [](TForm1* f, QWindow*) { ClickOn(f->Image5); },
           [] { return static_cast<QWidget*>(Form2); }, ":/pictures/card_rules.png"},
    AtOnce{"the about button", [](TForm1* f, QWindow*) { ClickOn(f->Image6); },
           [] { return static_cast<QWidget*>(Form2); }, ":/pictures/card_about.png"},
    AtOnce{"a screen reader's press on the quit button", [](TForm1* f, QWindow*) { PressedByAScreenReader(f->Image7); },
           [] { return static_cast<QWidget*>(Form3); }, ":/pictures/question_quit.png"}),
    [](const testing::TestParamInfo<AtOnce>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });
// clang-format on

// Making a later window can fail only as any allocation can; the error then
// ends the program as a failed start does, and nothing is left half made.
TEST(StartUp, AWindowThatFailsToBuildEndsTheLoopAndTakesNoInput)
{
    for (int failing : {2, 4, 5}) {
        SCOPED_TRACE(failing);
        ProgramForms forms(
            ProgramForms::RestAfterFirstPaint{}, [](const char*) {}, [] { return testsupport::kFakeNow; },
            [failing](int number) {
                if (number == failing)
                    throw std::runtime_error("Out of memory");
            });
        TForm1* form = Form1;
        form->ShowCenteredOnDesktop();
        // The loop ends by itself; the timer only keeps a failing test from hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(77); });
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(forms.Complete());
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_TRUE(!Form2 && !Form3 && !Form4 && !Form5);
        int others = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            others += window->inherits("CardWindow");
        EXPECT_EQ(others, 0);
        try {
            forms.ThrowIfFailed();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Out of memory");
        }
    }
}

}  // namespace
