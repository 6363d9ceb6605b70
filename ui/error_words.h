#pragma once

#include <QString>

// An error's text in the player's language. The errors of the rules, the
// store, the sound and the pictures are made below the windows, in English
// and without Qt; their texts are listed here, each with its variable parts as
// %1, %2, and translated where they are shown. A variable part that is itself
// such a text is translated too; a text not listed (a library's own, such as
// FluidSynth's) is shown as it came.
QString ErrorInPlayersLanguage(const QString& message);
