#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include "assets/pictures/card_words.h"
#include "assets/pictures/places.h"

namespace art {

// A card button: its picture name, label and the place its window puts it.
struct CardButton {
    QString name;
    const char* label;  // in English; drawn in the catalogue's language
    QRect rect;
};
// The OK button of the information card, the Yes and No of the yes/no card and the
// OK of the high-score window; the name-entry window shows OK unpressed only.
inline const CardButton kCardOk{"ok", kOkLabel, kCardOkPlace};
inline const CardButton kYes{"yes", kYesLabel, kYesPlace};
inline const CardButton kNo{"no", kNoLabel, kNoPlace};
inline const CardButton kFameOk{"ok", kOkLabel, kFameOkPlace};

// Draws the button at its own rect; translate the painter to draw it alone.
void drawCardButton(QPainter& p, const CardButton& b, bool pressed);

// Dark grey ground in a thin olive and yellow frame.
void drawCardGround(QPainter& p, const QSize& size);

void drawRulesCard(QPainter& p);
void drawAboutCard(QPainter& p);
void drawYesNoBack(QPainter& p);

enum class Question {
    NewGame,
    Quit,
    PlayAgain
};
void drawQuestion(QPainter& p, Question q);

void drawFameBack(QPainter& p);
void drawNameBack(QPainter& p);
inline constexpr QRect kFameListInside{28, 62, 258, 140};  // 28,62 to 285,201 inclusive

}  // namespace art
