#pragma once

#include <cstdint>

// The game's own linear congruential generator. Its state is per thread;
// only the GUI thread draws from it, and every new game seeds it first.
namespace GameRandom {
void Seed(std::uint32_t seed);
// A number from 0 to 32767: bits 16 to 30 of the next state.
int Draw();
}
