#pragma once

#include <string>

enum class SquareLook {
    EmptyLook,
    VisitedLook,
    KnightLook
};

// What the rules may do to the drawn board and the score label.
class BoardView {
public:
    virtual ~BoardView() = default;
    virtual void SetSquareLook(int index, SquareLook look) = 0;
    virtual void SetSquareEnabled(int index, bool on) = 0;
    virtual void SetSquareHintShown(int index, bool on) = 0;
    virtual void AttachSquareMenu(int index) = 0;
    virtual void SetScoreText(const std::string& text) = 0;
};
