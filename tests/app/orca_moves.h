#pragma once

// A player who keeps nothing of the board in mind, moving with Orca's keys:
// the keys it takes to find a move and to get to its square, counted.

#include "tests/app/orca_program.h"

#include <algorithm>
#include <map>
#include <optional>

namespace orcaprogram {

// "c5," as Orca says the first word of a square: its square, or none.
inline std::optional<int> PlaceWord(const QString& word)
{
    static const QRegularExpression place(QStringLiteral(R"(^([a-h][1-8]),$)"));
    const QRegularExpressionMatch m = place.match(word);
    if (!m.hasMatch())
        return std::nullopt;
    return IndexOfPlace(m.captured(1).toStdString());
}

inline int Rank(int square) { return 8 - square / 8; }
inline int File(int square) { return square % 8; }

class OrcaMoves : public OrcaProgram {
protected:
    // A press that counts.
    QString Key(const char* keys, int& count)
    {
        ++count;
        return Press(keys);
    }

    // The squares a knight's move away that the lines around the knight say
    // are open, read from its own line up to two rows above and down to two
    // below, as a player who is not told them.
    std::vector<int> ReadAround(int knight, int& count)
    {
        static const QRegularExpression square(QStringLiteral(R"(([a-h][1-8]), (open|visited|knight))"));
        std::map<int, QString> states;  // by square
        std::map<int, bool> ranksRead;
        const auto read = [&](const QString& line) {
            for (const QRegularExpressionMatch& m : square.globalMatch(line)) {
                const int at = IndexOfPlace(m.captured(1).toStdString());
                states[at] = m.captured(2);
                ranksRead[Rank(at)] = true;
            }
        };
        read(Key("KP_Up", count));
        const int top = std::min(8, Rank(knight) + 2), bottom = std::max(1, Rank(knight) - 2);
        for (int step = 0; step < 12 && !ranksRead[top]; ++step)
            read(Key("KP_Home", count));
        for (int step = 0; step < 16 && !ranksRead[bottom]; ++step)
            read(Key("KP_Page_Up", count));
        EXPECT_TRUE(ranksRead[top] && ranksRead[bottom]) << "the rows around " << PlaceOf(knight) << " were not all read";
        std::vector<int> open;
        for (int to : knightpath::OpenMovesFrom(knight, 0))
            if (states[to] == QLatin1String("open"))
                open.push_back(to);
        std::sort(open.begin(), open.end());
        return open;
    }

    // From the square the review is on, up or down to the target's row with
    // Orca's "above" and "below", which keep to the column, then along the
    // row word by word (a square is two words), and Orca's click on it.
    // Returns whether it got there.
    bool GoAndClick(int from, int target, int& count)
    {
        int rank = Rank(from), file = File(from);
        QString word;
        for (int step = 0; step < 12 && rank != Rank(target); ++step) {
            word = Key(Rank(target) > rank ? "Insert+KP_Left" : "Insert+KP_Right", count);
            if (!PlaceWord(word) && QStringList{"open", "visited", "knight"}.contains(word))
                word = Key("KP_Left", count);  // a square's state: its place comes first
            if (const std::optional<int> at = PlaceWord(word)) {
                rank = Rank(*at);
                file = File(*at);
            }
        }
        if (rank != Rank(target)) {
            ADD_FAILURE() << "no way to the row of " << PlaceOf(target) << ": " << speech.Recent();
            return false;
        }
        for (int step = 0; step < 20 && file != File(target); ++step) {
            word = Key(File(target) > file ? "KP_Right" : "KP_Left", count);
            if (const std::optional<int> at = PlaceWord(word))
                file = File(*at);
        }
        if (PlaceWord(word) != target) {
            ADD_FAILURE() << "no way to " << PlaceOf(target) << ": " << speech.Recent();
            return false;
        }
        speech.Mark();
        ++count;
        return xdisplay::Xdotool(QStringLiteral("key KP_Divide"));
    }

    // The open moves Orca said last with the knight's square: "Moves: c3, d2.".
    std::vector<int> HeardMoves() const
    {
        static const QRegularExpression said(QStringLiteral(R"(Moves: ((?:[a-h][1-8](?:, )?)+)\.$)"));
        const QStringList all = speech.All();
        for (auto line = all.rbegin(); line != all.rend(); ++line)
            if (const QRegularExpressionMatch m = said.match(*line); m.hasMatch()) {
                std::vector<int> moves;
                for (const QString& place : m.captured(1).split(QStringLiteral(", ")))
                    moves.push_back(IndexOfPlace(place.toStdString()));
                std::sort(moves.begin(), moves.end());
                return moves;
            }
        ADD_FAILURE() << "no open moves said";
        return {};
    }
};

}  // namespace orcaprogram
