#pragma once

#include <cstdint>
#include <functional>

// Whole seconds since 1970-01-01 00:00:00 UTC, cut to 32 bits.
using Clock = std::function<std::uint32_t()>;

std::uint32_t SystemClock();
