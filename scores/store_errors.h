#pragma once

#include "errors/game_error.h"

// A value of the store could not be read or written.
class ERegistryException : public GameError {
public:
    using GameError::GameError;
};

// A stored score is not a valid integer.
class EConvertError : public GameError {
public:
    using GameError::GameError;
};
