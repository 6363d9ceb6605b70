#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the windows put the controls that the pictures are drawn around: the
// backdrops carry each button pressed at its place, so the picture generator
// and the windows both take the places from here.
namespace art {

// The board: square 0 at the top left, eight to a row.
inline constexpr QPoint kBoardOrigin{268, 83};
inline constexpr QSize kBoardPitch{46, 40};  // from one square's top left to the next one's
inline constexpr QSize kSquareSize{42, 38};

constexpr QRect boardSquareRect(int index)
{
    return {kBoardOrigin + QPoint(kBoardPitch.width() * (index % 8), kBoardPitch.height() * (index / 8)), kSquareSize};
}

// The main window's menu column, top to bottom, and what else its backdrop frames.
inline constexpr QRect kNewPlace{60, 124, 140, 42};
inline constexpr QRect kMusicPlace{60, 168, 140, 42};
inline constexpr QRect kFamePlace{59, 216, 140, 42};
inline constexpr QRect kRulesPlace{60, 261, 140, 42};
inline constexpr QRect kAboutPlace{62, 309, 136, 38};
inline constexpr QRect kQuitPlace{62, 355, 136, 38};
inline constexpr QRect kScoreBox{138, 78, 47, 42};
inline constexpr QRect kMakerLogo{8, 418, 69, 52};
inline constexpr QRect kPublisherLogo{494, 420, 127, 52};
inline constexpr QRect kInfoArea{107, 425, 383, 50};

// The cards' buttons: the information card's OK, the yes/no card's Yes and
// No, the high-score window's OK; and the name-entry window's field.
inline constexpr QRect kCardOkPlace{174, 154, 65, 29};
inline constexpr QRect kYesPlace{54, 148, 85, 26};
inline constexpr QRect kNoPlace{189, 148, 85, 26};
inline constexpr QRect kFameOkPlace{224, 211, 65, 29};
inline constexpr QRect kNameField{23, 39, 168, 16};

}  // namespace art
