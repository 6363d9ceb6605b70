/*
 * Keeps a board in memory for tests to inspect. Each setter updates the present state and then
 * appends a line to one log, which the cues share, so a test can check either the outcome or the
 * order of events.
 */
#pragma once

#include "game/board_view.h"
#include "game/game_state.h"

#include <array>
#include <string>
#include <vector>

// A board that remembers what the rules did to it, both as the current
// state of every square and as the sequence of calls, cues included.
class RecordingBoard : public BoardView {
public:
    // The defaults are those of an untouched square: empty, enabled, with no hint or menu.
    struct Square {
        SquareLook look = SquareLook::EmptyLook;
        bool enabled = true;
        bool hintShown = false;
        bool hasMenu = false;
    };

    std::array<Square, kSquareCount> squares{};
    std::string scoreText = "64";
    std::vector<std::string> calls;

    void SetSquareLook(int i, SquareLook look) override
    {
        // at() throws on a bad index before anything is logged.
        squares.at(i).look = look;
        calls.push_back("look " + std::to_string(i) + " " + LookName(look));
    }
    void SetSquareEnabled(int i, bool on) override
    {
        squares.at(i).enabled = on;
        calls.push_back("enabled " + std::to_string(i) + (on ? " on" : " off"));
    }
    void SetSquareHintShown(int i, bool on) override
    {
        squares.at(i).hintShown = on;
        calls.push_back("hint " + std::to_string(i) + (on ? " on" : " off"));
    }
    void AttachSquareMenu(int i) override
    {
        squares.at(i).hasMenu = true;
        calls.push_back("menu " + std::to_string(i));
    }
    void SetScoreText(const std::string& text) override
    {
        scoreText = text;
        calls.push_back("score " + text);
    }
    // Not part of BoardView, so a test has to pass it on as the cue callback; `name` must not be
    // null.
    void PlayCue(const char* name) { calls.push_back(std::string("cue ") + name); }

    static const char* LookName(SquareLook look)
    {
        switch (look) {
        case SquareLook::EmptyLook:
            return "empty";
        case SquareLook::VisitedLook:
            return "visited";
        case SquareLook::KnightLook:
            return "knight";
        }
        // Reached only by a value outside the three looks.
        return "?";
    }
};
