#pragma once

#include <QChar>
#include <QString>

// What a key released on a yes/no card does.
enum class YesNoKey {
    Yes,  // answers Yes and closes the card
    No,  // answers No and closes the card
    Other,  // closes the card, the previous answer kept
    Modifier,  // part of a chord (Shift+Y), not a key of its own: the card stays
};

// The judgement of a released key (a Qt::Key). `yesLetter` is the capital
// letter of the player's language; Y answers Yes beside it, N answers No.
// Letters come as the same key with or without Shift and Caps Lock.
YesNoKey JudgeYesNoKey(int key, QChar yesLetter);

// The yes letter of the catalogue loaded: "Y" in English, "J" in German. A
// catalogue's text that is not one letter counts as "Y".
QChar YesLetter();

// How a screen reader's user answers a yes/no card: "Y for yes, N for no."
QString YesNoKeysWords();
