#pragma once

#include <string_view>

// Whether the music panel hands `name` to the player: the at most three
// characters after its last "." must be exactly "mid", byte for byte. With no
// "." at all the first three characters of the name decide, so a full path
// without one is refused by its folder part. `name` is UTF-8, where no byte
// of a longer character can be a ".".
bool HasMidExtension(std::string_view name);
