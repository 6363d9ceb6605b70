/*
 * The default clock of KnightGame, read from the C library.
 */
#include "game/clock.h"

#include <ctime>

std::uint32_t SystemClock()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}
