#pragma once

#include <array>
#include <cstddef>

namespace art {

// The sides the knight icon is compiled in at: the drawn one first
// (knight_icon.png), as the icon has always listed them, then each as
// knight_icon_<side>.png.
inline constexpr std::array<int, 6> kIconSides{32, 16, 48, 64, 128, 256};
inline constexpr int kDrawnIconSide = kIconSides[0];

// What window managers show of a window's own icon, at single and double
// density: the first sides of the list, 16 to 64.
inline constexpr std::size_t kWindowIconSideCount = 4;

}  // namespace art
