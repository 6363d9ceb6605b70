// The stored form of one high-score place: name[score].
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SplitValue {
    std::string name;
    std::string scoreText;
};

// Cuts a stored text into the name before its first "[" and the score text
// between that "[" and the last "]". The last character is never taken as the
// opening bracket, and anything after the last "]" is dropped.
SplitValue SplitStoredValue(std::string_view stored);

// Reads a score text: leading spaces, then a decimal number with an optional
// sign, or a hexadecimal 32-bit pattern after "$", "x", "X", "0x" or "0X".
// Returns false for anything else, leaving `value` untouched.
bool TryReadInt(std::string_view text, std::int32_t& value);

// As TryReadInt, but throws EConvertError naming the text.
std::int32_t ReadInt(std::string_view text);

// The text a place is stored as, e.g. "Bob[12]" or "[0]".
std::string FormatStoredValue(std::string_view name, std::int32_t score);

// The name of the value that holds a place: "0" to "7".
std::string PlaceValueName(int place);
