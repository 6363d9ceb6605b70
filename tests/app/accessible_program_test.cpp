// The real game read and played the way a screen reader's user does: through
// the accessibility bus alone, with no pointer and no keys.

#include "tests/app/atspi_client.h"
#include "tests/app/bus_program.h"
#include "tests/app/knight_path.h"
#include "tests/support/whole_program.h"

#include "game/board_view.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace wholeprogram;

namespace {

using namespace atspiclient;
using knightpath::IndexOfPlace;
using knightpath::PlaceOf;

// The board as its 64 buttons name it: "e4, knight".
struct Board {
    std::map<int, std::string> states;  // by square index
    std::map<int, Object> squares;
    int knight = -1;
    std::uint64_t closed = 0;  // visited squares and the knight's
};

Board ReadBoard(const std::vector<Object>& objects)
{
    Board board;
    for (const Object& o : objects) {
        if (RoleOf(o) != ATSPI_ROLE_PUSH_BUTTON)
            continue;
        const std::string name = NameOf(o);
        const std::size_t comma = name.find(", ");
        const int index = comma == std::string::npos ? -1 : IndexOfPlace(name.substr(0, comma));
        if (index < 0)
            continue;
        const std::string state = name.substr(comma + 2);
        board.states[index] = state;
        board.squares[index] = o;
        if (state == "knight")
            board.knight = index;
        if (state != "open")
            board.closed |= std::uint64_t{1} << index;
    }
    return board;
}

// The squares to press, in order, for the quickest end from the board as read.
std::vector<int> QuickestEnd(const Board& board)
{
    return knightpath::QuickestEnd(board.knight, board.closed);
}

class AccessibleProgram : public busprogram::BusProgram {
protected:
    void SetUp() override
    {
        BusProgram::SetUp();
        if (HasFatalFailure())
            return;
        // Registered before the game starts, so its bridge sends these from the first.
        static AtspiEventListener* listener = [] {
            AtspiEventListener* l = atspi_event_listener_new(Hear, nullptr, nullptr);
            atspi_event_listener_register(l, "object:property-change:accessible-name", nullptr);
            return l;
        }();
        ASSERT_TRUE(listener);
        ForgetWhatWasHeard();
    }

    std::string ScoreName() const
    {
        for (const Object& o : Window("Brambleroute"))
            if (RoleOf(o) == ATSPI_ROLE_LABEL && NameOf(o).rfind("Score ", 0) == 0)
                return NameOf(o);
        return {};
    }

    // Waits for a board of a new game: the knight on one square, 63 open.
    Board WaitForNewBoard()
    {
        Board board;
        EXPECT_TRUE(WaitFor(
            [&] {
                board = ReadBoard(Window("Brambleroute"));
                return board.squares.size() == 64 && board.knight >= 0 && board.closed == std::uint64_t{1} << board.knight;
            },
            20000))
            << "no board of a new game: " << board.squares.size() << " squares named";
        return board;
    }

    // Opens the high-score window from the menu, reads its list's items, and closes it:
    // their names, or what else the list holds in their place.
    std::vector<std::string> ReadHighScores()
    {
        PressOn("Brambleroute", "High scores");
        Object list;
        EXPECT_TRUE(WaitFor([&] { return (list = FindNamed(Window("High scores"), "High scores", ATSPI_ROLE_LIST)) != nullptr; }))
            << "no list \"High scores\" on a shown window \"High scores\"";
        std::vector<std::string> rows;
        if (list)
            for (const Object& item : Children(list)) {
                const bool listItem = RoleOf(item) == ATSPI_ROLE_LIST_ITEM;
                const bool shown = Has(item, ATSPI_STATE_SHOWING) && Has(item, ATSPI_STATE_VISIBLE);
                rows.push_back(std::string(listItem ? "" : "(no list item) ") + (shown ? "" : "(not shown) ") + NameOf(item));
            }
        PressOn("High scores", "OK");
        EXPECT_TRUE(WaitFor([&] { return Window("High scores").empty(); })) << "the high-score window stayed";
        return rows;
    }

    // Presses the button of this name on the shown window of that name.
    void PressOn(const std::string& window, const std::string& button)
    {
        Object found;
        ASSERT_TRUE(WaitFor([&] { return (found = FindNamed(Window(window), button, ATSPI_ROLE_PUSH_BUTTON)) != nullptr; }))
            << "no button \"" << button << "\" on a shown window \"" << window << '"';
        ASSERT_TRUE(Press(found));
    }
};

}  // namespace

TEST_F(AccessibleProgram, AWholeGamePlayedThroughPressActionsAlone)
{
    const int start = SquareIndex(2, 3);
    StartAt(testsupport::ClockForStartSquare(start, kFakeNow));
    Board board = WaitForNewBoard();
    ASSERT_EQ(board.knight, start);
    EXPECT_EQ(ScoreName(), "Score 1");

    // The six menu pictures are push buttons named in words, their hover hints the descriptions.
    const std::vector<Object> main = Window("Brambleroute");
    const std::pair<const char*, const char*> menu[] = {
        {"New game", "Start a new game"},
        {"Music", "Control the Music. The music panel is hidden."},
        {"High scores", "The High Scores"},
        {"Rules", "The Simple Rules of Brambleroute"},
        {"About", "About Brambleroute"},
        {"Quit", "Quit Playing"},
    };
    for (const auto& [name, hint] : menu) {
        const Object button = FindNamed(main, name, ATSPI_ROLE_PUSH_BUTTON);
        ASSERT_TRUE(button) << "no menu button \"" << name << '"';
        EXPECT_EQ(DescriptionOf(button), hint);
        EXPECT_EQ(ActionsOf(button).size(), 1u) << name;
    }
    for (const auto& [index, square] : board.squares)
        EXPECT_TRUE(Has(square, ATSPI_STATE_SENSITIVE)) << PlaceOf(index);

    // The high-score list is a list of eight items, each named by its row.
    std::vector<std::string> empty;
    for (int place = 1; place <= 8; ++place)
        empty.push_back(std::to_string(place) + ". empty");
    EXPECT_EQ(ReadHighScores(), empty);

    // The music panel: shown with the Music button, a panel of the main
    // window with its note button and Play, Pause and Stop, focus stops, grey
    // with nothing open; hidden again, gone from what is shown.
    PressOn("Brambleroute", "Music");
    Object panel;
    ASSERT_TRUE(WaitFor([&] { return (panel = FindNamed(Window("Brambleroute"), "Music panel", ATSPI_ROLE_PANEL)) != nullptr; }))
        << "no music panel shown";
    std::vector<Object> inPanel;
    CollectShown(panel, inPanel);
    const Object note = FindNamed(inPanel, "Select MIDI file", ATSPI_ROLE_PUSH_BUTTON);
    ASSERT_TRUE(note);
    EXPECT_TRUE(Has(note, ATSPI_STATE_SENSITIVE));
    EXPECT_TRUE(Has(note, ATSPI_STATE_FOCUSABLE));
    EXPECT_TRUE(FindNamed(inPanel, "Music player", ATSPI_ROLE_TOOL_BAR));
    for (const char* name : {"Play", "Pause", "Stop"}) {
        const Object button = FindNamed(inPanel, name, ATSPI_ROLE_PUSH_BUTTON);
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(Has(button, ATSPI_STATE_SENSITIVE)) << name << ": nothing open";
        EXPECT_TRUE(Has(button, ATSPI_STATE_FOCUSABLE)) << name;
        EXPECT_EQ(ActionsOf(button).size(), 1u) << name;
    }
    EXPECT_EQ(DescriptionOf(FindNamed(Window("Brambleroute"), "Music", ATSPI_ROLE_PUSH_BUTTON)),
              "Control the Music. The music panel is shown.");
    PressOn("Brambleroute", "Music");
    EXPECT_TRUE(WaitFor([&] { return !FindNamed(Window("Brambleroute"), "Music panel", ATSPI_ROLE_PANEL); })) << "the panel stayed";

    // Each move: the knight's square read by name, the next picked a knight's move away and pressed.
    const std::vector<int> path = QuickestEnd(board);
    ASSERT_EQ(path.size(), 3u) << "the game from b6 ends after three moves at the soonest";
    for (std::size_t k = 0; k < path.size(); ++k) {
        const int from = board.knight, to = path[k];
        ASSERT_EQ(board.states[to], "open") << PlaceOf(to);
        ASSERT_TRUE(Press(board.squares[to]));
        const std::string score = "Score " + std::to_string(k + 2);
        ASSERT_TRUE(WaitFor([&] {
            board = ReadBoard(Window("Brambleroute"));
            return board.knight == to && ScoreName() == score;
        })) << "after pressing "
            << PlaceOf(to) << " the knight is on " << PlaceOf(board.knight) << ", " << ScoreName();
        // Each square's change reaches the client's cache as an event of its own.
        EXPECT_TRUE(WaitFor([&] {
            board = ReadBoard(Window("Brambleroute"));
            return board.states[from] == "visited";
        })) << PlaceOf(from)
            << " reads " << board.states[from];
        EXPECT_FALSE(Has(board.squares[from], ATSPI_STATE_SENSITIVE)) << PlaceOf(from);
        // Announced, so a screen reader says them without being asked.
        EXPECT_TRUE(WaitFor([&] { return Heard(PlaceOf(to) + ", knight") && Heard(score) && Heard(PlaceOf(from) + ", visited"); }))
            << "not announced: the move to " << PlaceOf(to) << " or " << score;
    }

    // The game is over: the play-again card, then the name entry, then a new game.
    Object card;
    ASSERT_TRUE(WaitFor([&] { return !Window("Play again?", &card).empty(); })) << "no play-again card";
    EXPECT_NE(DescriptionOf(card).find("Would you like to play Brambleroute again?"), std::string::npos)
        << DescriptionOf(card);
    PressOn("Play again?", "Yes");

    Object field;
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<Object> entry = Window("Enter your name");
        field = FindNamed(entry, "Your name", ATSPI_ROLE_TEXT);
        if (!field)
            field = FindNamed(entry, "Your name", ATSPI_ROLE_ENTRY);
        return field != nullptr;
    })) << "no name entry";
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(field.get());
    ASSERT_TRUE(editable);
    EXPECT_TRUE(atspi_editable_text_set_text_contents(editable, "Ada", nullptr));
    g_object_unref(editable);
    PressOn("Enter your name", "OK");

    board = WaitForNewBoard();
    EXPECT_EQ(ScoreName(), "Score 1");
    // Read again at the next showing: the new entry at the top, its row's
    // new words announced for a reader that keeps the names it has read.
    std::vector<std::string> entered = empty;
    entered[0] = "1. Ada 4";
    EXPECT_EQ(ReadHighScores(), entered);
    EXPECT_TRUE(WaitFor([] { return Heard("1. Ada 4"); })) << "the new first row was not announced";

    PressOn("Brambleroute", "Quit");
    PressOn("Quit?", "Yes");
    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end after Yes on the Quit card";
    EXPECT_EQ(game.exitCode(), 0);
    HighScores stored;
    LoadHighScoresFrom(store.toStdString(), stored);
    EXPECT_EQ(stored.Names[0], "Ada");
    EXPECT_EQ(stored.Scores[0], 4);
}
