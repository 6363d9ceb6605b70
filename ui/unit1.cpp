#include "ui/unit1.h"

#include "assets/pictures/pictures.h"
#include "assets/pictures/places.h"
#include "game/cue_names.h"
#include "game/knight_moves.h"
#include "scores/end_of_game.h"
#include "ui/app.h"
#include "ui/center_on_main_form.h"
#include "ui/forms.h"
#include "ui/handler_entry.h"
#include "ui/look.h"
#include "ui/main_pictures.h"
#include "ui/main_window_logic.h"
#include "ui/menu_tags.h"
#include "ui/unit1_end_of_game.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"
#include "ui/unit5.h"
#include "ui_unit1.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include <utility>

// One table for the whole program: the constructor fills it and GameOver passes it on when a game
// ends.
HighScores HighScoreTable;

TForm1::TForm1(CueFn playCue, Clock clock, QWidget* parent)
    : QWidget(parent), playCue_(std::move(playCue)), game_(*this, playCue_, std::move(clock)),
      terminate_(Terminate)
{
    ShowAsFrameToScreenReaders();
    BuildControls();
    SetUpWindow();
    SetUpFonts();
    LoadPictures();
    CreateWhereMenu();
    ConnectMenuPictures();
    SetUpMusicPanel();

    MusicPanelShown = false;
    Image3->setPicture(music_out->picture());
    DescribeMusicButton();
    SetInfoText(ProductInfoText());
    CreateBoardSquares();
    LoadHighScores(HighScoreTable);
    game_.SetGameOver([this] { GameOver(); });
    game_.NewGame();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls()
{
    Ui::TForm1 layout;
    layout.setupUi(this);
    Image1 = layout.Image1;
    Image2 = layout.Image2;
    Image3 = layout.Image3;
    Image4 = layout.Image4;
    Image5 = layout.Image5;
    Image6 = layout.Image6;
    Image7 = layout.Image7;
    b0 = layout.b0;
    b_D = layout.b_D;
    b_K = layout.b_K;
    SCORE = layout.SCORE;
    music_in = layout.music_in;
    music_out = layout.music_out;
    b_S = layout.b_S;
    Label1 = layout.Label1;
    InfoLabel = layout.InfoLabel;
    Label2 = layout.Label2;
    Panel1 = layout.Panel1;
    Image8 = layout.Image8;
    SpeedButton1 = layout.SpeedButton1;
    MediaPlayer1 = layout.MediaPlayer1;
    // clang-format off
    const std::pair<QWidget*, QRect> places[] = {
        {Image2, art::kNewPlace}, {Image3, art::kMusicPlace}, {Image4, art::kFamePlace},
        {Image5, art::kRulesPlace}, {Image6, art::kAboutPlace}, {Image7, art::kQuitPlace},
        {SCORE, art::kScoreBox}, {Label1, art::kPublisherLogo}, {InfoLabel, art::kInfoArea}, {Label2, art::kMakerLogo},
    };
    // clang-format on
    for (const auto& [control, place] : places)
        control->setGeometry(place);
}

void TForm1::SetUpWindow()
{
    // With CustomizeWindowHint only the hints named here apply; there is no maximise button, in
    // keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(639, 479);
    SetColours(this, {{QPalette::Window, Qt::black}});
    setAutoFillBackground(true);
    // Their pointer moves arrive in eventFilter, which changes the credit text.
    for (QLabel* label : {Label1, Label2, InfoLabel})
        label->installEventFilter(this);
}

void TForm1::SetUpFonts()
{
    SCORE->setFont(BoldPixelFont(QStringLiteral("Blankenburg_UNZ1A"), 37));
    SetColours(SCORE, {{QPalette::WindowText, QColor(255, 255, 0)}});
    InfoLabel->setFont(BoldPixelFont(QStringLiteral("DejaVu Sans"), 21));
    SetColours(InfoLabel, {{QPalette::WindowText, QColor(0, 128, 128)}});
}

void TForm1::LoadPictures()
{
    Image1->setPicture(LoadBackdrop(devicePixelRatioF()));
    const std::pair<PictureControl*, const char*> pictures[] = {
        {Image2, "new"},
        {Image4, "fame"},
        {Image5, "rules"},
        {Image6, "about"},
        {Image7, "quit"},
        {b0, "square_empty"},
        {b_D, "square_visited"},
        {b_K, "square_knight"},
        {b_S, "square_spare"},
        {music_in, "music_in"},
        {music_out, "music_out"},
        {Image8, "music_field"},
    };
    // Each is read when first painted or copied: the hidden holders only when
    // the game or the music panel needs them.
    for (const auto& [control, name] : pictures)
        control->setPictureFile(PicturePath(QLatin1String(name)));
}

void TForm1::SetWindowIcons()
{
    const QIcon icon = brambleroute::knightWindowIcon();
    setWindowIcon(icon);
    QGuiApplication::setWindowIcon(icon);
}

void TForm1::CreateWhereMenu()
{
    where = new QMenu(this);
    where->setObjectName(QStringLiteral("where"));
    QAction* suggest = where->addAction(tr("Sugest Move"));
    suggest->setObjectName(QStringLiteral("SugestMove1"));
    QAction* future = where->addAction(tr("This is for future creation :)"));
    future->setObjectName(QStringLiteral("Thisisforfuturecreation1"));
    suggest->setEnabled(false);
    future->setEnabled(false);
}

void TForm1::ConnectMenuPictures()
{
    for (PictureControl* button : {Image2, Image3, Image4, Image5, Image6, Image7, music_in, music_out}) {
        button->setAccessibleName(MenuButtonName(button->tag()));
        ConnectPressAndRelease(button, this, &TForm1::MenuMouseDown, &TForm1::MenuMouseUp);
    }
}

void TForm1::CreateBoardSquares()
{
    for (int i = 0; i < kSquareCount; ++i) {
        auto* square = new PictureControl;
        square->setAutoSize(true);
        square->setObjectName(QStringLiteral("Square%1").arg(i));
        square->move(SquareTopLeft(i));
        square->setPicture(b0->picture());
        connect(square, &PictureControl::clicked, this, &TForm1::b0Click);
        square->setDoubleClickIsPress(false);
        square->setHintShown(false);
        square->setHint(tr("The Knight"));
        square->setTag(i);
        square->setAccessibleName(SquareAccessibleName(i, SquareLook::EmptyLook));
        square->setParent(this);
        square->show();
        BoardSquares[i] = square;
    }
    // The music panel covers part of the board while it is shown.
    Panel1->raise();
}

void TForm1::SetSquareLook(int index, SquareLook look)
{
    const PictureControl* holder = look == SquareLook::KnightLook ? b_K
        : look == SquareLook::VisitedLook                         ? b_D
                                                                  : b0;
    PictureControl* square = BoardSquares[index];
    square->setPicture(holder->picture());
    square->setAccessibleName(SquareAccessibleName(index, look));
    if (look == SquareLook::KnightLook)
        knightSquare_ = index;
    else if (!square->accessibleDescription().isEmpty())
        square->setAccessibleDescription(QString());
}

void TForm1::SetSquareEnabled(int index, bool on)
{
    BoardSquares[index]->setEnabled(on);
}

void TForm1::SetSquareHintShown(int index, bool on)
{
    BoardSquares[index]->setHintShown(on);
}

void TForm1::AttachSquareMenu(int index)
{
    // All squares given a menu share this one, which belongs to the window.
    BoardSquares[index]->setPopupMenu(where);
}

// A failing save at the end of a game is shown here: the board stays frozen.
void TForm1::b0Click(PictureControl* sender)
{
    const int clicked = sender->tag();
    const int knight = game_.State().KnightIndex;
    RunHandler([&] { game_.b0Click(clicked); });
    if (!IsKnightMove(knight, clicked) && knightSquare_ >= 0)
        TellRefusedMove(clicked);
}

void TForm1::MenuMouseDown(PictureControl* sender)
{
    RunHandler([&] {
        sender->setPictureShown(false);
        playCue_(kClickCue);
    });
}

void TForm1::MenuMouseUp(PictureControl* sender)
{
    RunHandler([&] {
        // Restored first, because the action may block in exec and the button would look pressed
        // until that window closed. The action runs even when the pointer has left the button,
        // since mouseReleased does not check the place.
        sender->setPictureShown(true);
        RunMenuAction(sender->tag());
    });
}

// Every branch puts the picture in before placing the window, and places
// it before showing it. Only 1 in the yes/no card's Tag is a Yes.
void TForm1::RunMenuAction(int tag)
{
    switch (tag) {
    case kNewTag:
        Form3->INFO()->setPicture(Form3->NEW()->picture());
        CenterOnMainForm(Form3);
        Form3->exec();
        if (Form3->Tag() == 1)
            game_.NewGame();
        break;
    case kMusicTag:
        ToggleMusicPanel();
        break;
    case kFameTag:
        CenterOnMainForm(Form4);
        Form4->exec();
        break;
    case kRulesTag:
        Form2->BACK()->setPicture(Form2->RULES()->picture());
        CenterOnMainForm(Form2);
        Form2->exec();
        break;
    case kAboutTag:
        Form2->BACK()->setPicture(Form2->ABOUT()->picture());
        CenterOnMainForm(Form2);
        playCue_(kAboutCue);
        Form2->exec();
        break;
    case kQuitTag:
        Form3->INFO()->setPicture(Form3->QUIT()->picture());
        CenterOnMainForm(Form3);
        Form3->exec();
        if (Form3->Tag() == 1)
            terminate_();
        break;
    default:
        break;
    }
}

// A key the music bar lets pass comes here too; only one typed to the window
// itself opens the name entry.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (TypesCharacter(event->text()) && FocusOnTheWindow())
        RunHandler([&] { FormKeyPress(event->text()); });
    else
        QWidget::keyPressEvent(event);
}

void TForm1::FormKeyPress(const QString&)
{
    // Which character was typed makes no difference: each one opens Form5.
    CenterOnMainForm(Form5);
    Form5->exec();
}

void TForm1::CenterOnMainForm(QWidget* window)
{
    // Transient for the main window, so a window manager or a Wayland
    // compositor keeps it over the game (and on Wayland places it there).
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QPoint place = CenteredPosition(frameGeometry(), window->frameGeometry().size(), screen);
    if (auto* card = qobject_cast<CardWindow*>(window))
        card->PlaceTransientFor(windowHandle(), place);
    else
        window->move(place);
}

void TForm1::ShowCenteredOnDesktop()
{
    // Taken once, so that both moves below aim at the same screen.
    const QRect desktop = screen()->geometry();
    // A first approximation: without a known frame this centres the bare 639 by 479 area, so the
    // window opens near its final place and the second move shifts it by little.
    move(CenteredOnScreen(frameGeometry().size(), desktop));
    show();
    // The window manager's frame is known only once the window is shown.
    move(CenteredOnScreen(frameGeometry().size(), desktop));
}

// Ends the program at once; the running game and the table are left as they are.
void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The same call as a Yes to Quit, but without asking first.
    RunHandler([&] { terminate_(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        RunHandler([&] {
            if (watched == InfoLabel)
                InfoLabelMouseMove();
            else if (watched == Label2)
                Label2MouseMove();
            else if (watched == Label1)
                Label1MouseMove();
        });
    }
    // The base class returns false, so the labels still get the events looked at here.
    return QWidget::eventFilter(watched, event);
}

void TForm1::InfoLabelMouseMove()
{
    SetInfoText(ProductInfoText());
}

void TForm1::Label2MouseMove()
{
    SetInfoText(MakerInfoText());
}

void TForm1::Label1MouseMove()
{
    SetInfoText(PublisherInfoText());
}

// Pointer moves come many times a second; redraw only on a real change.
void TForm1::SetInfoText(const QString& text)
{
    if (InfoLabel->text() == text)
        return;
    InfoLabel->setText(text);
    InfoLabel->setAccessibleName(SpokenInfoText(text));
}

// Runs inside the click that ended the game. A failing save leaves here by
// exception, before a new game or the end, up to b0Click. A click that
// reaches the board from within the end of a game (a nested loop of its
// modal windows) ends nothing more.
void TForm1::GameOver()
{
    if (endingGame_)
        return;
    const QScopedValueRollback<bool> ending(endingGame_, true);
    MainWindowEndOfGame windows(*this, playCue_, terminate_);
    ::GameOver(game_.State().Score, HighScoreTable, *this, windows);
}
