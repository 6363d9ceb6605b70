/*
 * Checks the text form of stored values in both directions. Tables of inputs drive the integer
 * reader and the splitter, then further tests check the formatter and pass its output back through
 * both. Table rows run under SCOPED_TRACE, so a failing row names its text.
 */
#include "scores/store_errors.h"
#include "scores/store_values.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;  // nullopt: cannot be read
};

// Hex digits give the 32-bit pattern, so "$FFFFFFFF" reads as -1 where decimal "2147483648" is out
// of range. Leading zeros don't count towards the eight digits. Spaces may lead but not trail, and
// no sign may stand before a hex prefix.
const IntCase kIntCases[] = {
    {"12", 12},
    {"   12", 12},
    {"+7", 7},
    {"-5", -5},
    {"007", 7},
    {"0", 0},
    {"-0", 0},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$1F", 31},
    {"x1f", 31},
    {"X10", 16},
    {"0x10", 16},
    {"0XfF", 255},
    {"  $A", 10},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"$000000001", 1},
    {"$100000000", std::nullopt},
    {"-$1", std::nullopt},
    {"+0x1", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$G", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"- 5", std::nullopt},
    {"12 ", std::nullopt},
    {"\t12", std::nullopt},
    {"1e3", std::nullopt},
    {"12a", std::nullopt},
    {"0b1", std::nullopt},
    {"1 2", std::nullopt},
};

TEST(ReadInt, FollowsTheDecimalAndHexRules)
{
    for (const IntCase& c : kIntCases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        // No row expects 4242, so a failed read that stored anything, even 0, shows up.
        std::int32_t value = 4242;
        const bool ok = TryReadInt(c.text, value);
        ASSERT_EQ(ok, c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(4242));  // untouched on failure
    }
}

TEST(ReadInt, ErrorQuotesTheWholeText)
{
    // Caught by hand because the message is compared too; its quoted trailing space proves the
    // text isn't trimmed.
    try {
        ReadInt("12 ");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12 ' is not a valid integer value");
    }
}

struct SplitCase {
    const char* stored;
    const char* name;
    const char* scoreText;
};

// In "a[b[1]]" the first "[" is at 1 and the last "]" at 6, which leaves "b[1]" between them. A
// "]" before the first "[" belongs to the name.
const SplitCase kSplitCases[] = {
    {"Bob[12]", "Bob", "12"},
    {"[0]", "", "0"},
    {"A]b[3]", "A]b", "3"},
    {"Bob[12]xyz", "Bob", "12"},
    {"a[b[1]]", "a", "b[1]"},
    {"Bob[12", "Bob", ""},
    {"[]", "", ""},
    {"[", "", ""},
    // Without a "[" before the last character the name loses its last one.
    {"Bob", "Bo", ""},
    {"Bob[", "Bob", ""},
    {"a]b[", "a]b", ""},
    {"x]y[1", "x]y", ""},
};

TEST(SplitStoredValue, CutsAtFirstOpenAndLastClose)
{
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "'");
        const SplitValue split = SplitStoredValue(c.stored);
        EXPECT_EQ(split.name, c.name);
        EXPECT_EQ(split.scoreText, c.scoreText);
    }
}

TEST(FormatStoredValue, WritesNameUnchangedAndScoreAsPercentI)
{
    EXPECT_EQ(FormatStoredValue("Bob", 12), "Bob[12]");
    EXPECT_EQ(FormatStoredValue("", 0), "[0]");
    EXPECT_EQ(FormatStoredValue(" a b ", -5), " a b [-5]");
    EXPECT_EQ(FormatStoredValue("x", INT32_MIN), "x[-2147483648]");
    EXPECT_EQ(PlaceValueName(7), "7");
}

TEST(FormatStoredValue, RoundTripsThroughSplitAndRead)
{
    // The name may hold "]" but not "[": "a[b[1]" would split into "a" and "b[1".
    for (std::int32_t score : {0, 1, 64, -1, INT32_MAX, INT32_MIN}) {
        const SplitValue split = SplitStoredValue(FormatStoredValue("A]b", score));
        EXPECT_EQ(split.name, "A]b");
        EXPECT_EQ(ReadInt(split.scoreText), score);
    }
}

}  // namespace
