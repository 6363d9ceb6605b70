#pragma once

#include "game/board_view.h"
#include "game/clock.h"
#include "game/knight_game.h"
#include "scores/high_scores.h"
#include "ui/glyph_button.h"
#include "ui/media_player_bar.h"
#include "ui/open_dialog.h"
#include "ui/picture_control.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <array>
#include <functional>

// The high-score table of the running program, read at start-up.
extern HighScores HighScoreTable;

// The main window: backdrop, menu pictures, score, credit strip, music panel
// and the 64 board squares it draws the game on.
class TForm1 : public QWidget, public BoardView {
    Q_OBJECT

public:
    // The cue player and the clock are passed in so a test can watch the game.
    explicit TForm1(CueFn playCue, Clock clock = SystemClock, QWidget* parent = nullptr);
    ~TForm1() override;

    void CenterOnMainForm(QWidget* window);
    // Places the window in the middle of the screen, then shows it.
    void ShowCenteredOnDesktop();
    // The knight for this window and, through the application, for the others.
    void SetWindowIcons();

    // The controls laid out in unit1.ui, under their names there.
    PictureControl* Image1 = nullptr;
    PictureControl* Image2 = nullptr;
    PictureControl* Image3 = nullptr;
    PictureControl* Image4 = nullptr;
    PictureControl* Image5 = nullptr;
    PictureControl* Image6 = nullptr;
    PictureControl* Image7 = nullptr;
    PictureControl* b0 = nullptr;
    PictureControl* b_D = nullptr;
    PictureControl* b_K = nullptr;
    QLabel* SCORE = nullptr;
    PictureControl* music_in = nullptr;
    PictureControl* music_out = nullptr;
    PictureControl* b_S = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Panel1 = nullptr;
    PictureControl* Image8 = nullptr;
    GlyphButton* SpeedButton1 = nullptr;
    MediaPlayerBar* MediaPlayer1 = nullptr;

    // Set up at construction and never changed.
    std::array<PictureControl*, 64> BoardSquares{};
    QMenu* where = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    bool MusicPanelShown = false;

    KnightGame& Game() { return game_; }

    // The request to end the program; a test may watch it instead of ending its loop.
    void SetTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }

    // Shows or hides the music panel over the left edge of the board.
    void ToggleMusicPanel();

    void SetSquareLook(int index, SquareLook look) override;
    void SetSquareEnabled(int index, bool on) override;
    void SetSquareHintShown(int index, bool on) override;
    void AttachSquareMenu(int index) override;
    void SetScoreText(const std::string& text) override;

    // Words a screen reader hears first with the knight's square of the next
    // game: that the last result was saved.
    void SetNextGameWords(const QString& words) { nextGameWords_ = words; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildControls();
    void LoadPictures();
    void SetUpWindow();
    void SetUpFonts();
    void CreateWhereMenu();
    void CreateBoardSquares();
    void ConnectMenuPictures();
    void SetUpMusicPanel();
    void DescribeMusicButton();
    void TellPanelShown();
    void UsePanelWithReader();

    void b0Click(PictureControl* sender);
    void SpeedButton1Click();
    void MenuMouseDown(PictureControl* sender);
    void MenuMouseUp(PictureControl* sender);
    void RunMenuAction(int tag);
    void FormKeyPress(const QString& text);
    void InfoLabelMouseMove();
    void Label2MouseMove();
    void Label1MouseMove();
    void SetInfoText(const QString& text);
    // Gives the knight's square the keyboard focus, which a screen reader follows.
    void FocusBoard();
    // Whether the focus is on the window itself or on a square, which take no key of their own.
    bool FocusOnTheWindow() const;
    void ShowAsFrameToScreenReaders();
    // The knight's square's description: the score and the open moves, after `first`.
    void DescribeKnightSquare(const QString& first = QString());
    void TellRefusedMove(int clicked);

    void GameOver();

    CueFn playCue_;
    KnightGame game_;
    std::function<void()> terminate_;
    bool endingGame_ = false;
    int knightSquare_ = -1;
    QString nextGameWords_;
};
