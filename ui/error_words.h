#pragma once

#include "errors/game_error.h"

#include <QString>

#include <vector>

// An error's text in the player's language, found by its identity; each
// argument filled in as it is, or, where it is an identity itself, in the
// player's language too.
QString ErrorInPlayersLanguage(ErrorId id, const std::vector<ErrorArgument>& arguments = {});
QString ErrorInPlayersLanguage(const GameError& error);
