/*
 * Turns a high-score place into its stored text and back. SplitStoredValue only cuts the text and
 * judges nothing, so the score text it returns may be empty or no number. TryReadInt picks
 * hexadecimal or decimal by the prefix and reports failure by its result; ReadInt turns that
 * failure into an exception. Nothing here keeps state between calls.
 */
#include "scores/store_values.h"

#include "scores/store_errors.h"

#include <cstddef>

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at the start of `text`, or 0 if none.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.empty()) return 0;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') return 1;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return 2;
    return 0;
}

// The digits are a bit pattern, not a magnitude, so FFFFFFFF reads as -1. A sign is rejected.
bool ReadHex(std::string_view digits, std::int32_t& value)
{
    if (digits.empty()) return false;
    std::uint64_t pattern = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) return false;
        pattern = pattern * 16 + static_cast<std::uint64_t>(d);
        // Checked after each digit, so the 64-bit pattern cannot wrap however long the text is.
        if (pattern > 0xFFFFFFFFu) return false;
    }
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
    return true;
}

bool ReadDecimal(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // The magnitude may reach 2^31 only for a negative number.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    // 64 bits hold 2147483648 before it is negated, which a signed 32-bit value could not.
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDecimalDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace

SplitValue SplitStoredValue(std::string_view stored)
{
    // For an empty text, size() - 1 below would wrap round.
    if (stored.empty()) return {};
    // Without a "[" the name is all but the last character; the score text is
    // then always empty, so such a value is rejected by the reader.
    std::size_t open = stored.substr(0, stored.size() - 1).find('[');
    if (open == std::string_view::npos) open = stored.size() - 1;

    SplitValue split;
    split.name = std::string(stored.substr(0, open));
    const std::size_t close = stored.rfind(']');
    // "Bob[12]" has open 3 and close 6, giving "12". With "Bob[]", or a last "]" before the "[",
    // the score text stays empty and the length cannot wrap.
    if (close != std::string_view::npos && close > open + 1)
        split.scoreText = std::string(stored.substr(open + 1, close - open - 1));
    return split;
}

bool TryReadInt(std::string_view text, std::int32_t& value)
{
    while (!text.empty() && text[0] == ' ')
        text.remove_prefix(1);
    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0)
        return ReadHex(text.substr(prefix), value);
    return ReadDecimal(text, value);
}

std::int32_t ReadInt(std::string_view text)
{
    std::int32_t value = 0;
    // TryReadInt trims its own copy of the view, so the error carries the text with its leading
    // spaces.
    if (!TryReadInt(text, value))
        throw EConvertError(ErrorId::NotAnInteger, {std::string(text)});
    return value;
}

std::string FormatStoredValue(std::string_view name, std::int32_t score)
{
    std::string text(name);
    text += '[';
    text += std::to_string(score);
    text += ']';
    return text;
}

std::string PlaceValueName(int place) { return std::to_string(place); }
