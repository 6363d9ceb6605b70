/*
 * Advances a per-thread state on each draw, so equal seeds give equal sequences.
 */
#include "game/game_random.h"

namespace {
thread_local std::uint32_t state = 1;
}

namespace GameRandom {

void Seed(std::uint32_t seed) { state = seed; }

int Draw()
{
    state = state * 22695477u + 1u;  // unsigned arithmetic wraps modulo 2^32
    return static_cast<int>((state >> 16) & 32767u);
}

}
