// libFuzzer target over the stored-value splitter and the integer reader.
// Beyond not crashing, it checks that what the reader accepts is written back
// in a form that reads to the same number, and that any name without "[" and
// any score survive a format, split and read.
#include "scores/store_errors.h"
#include "scores/store_values.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

void CheckRoundTrip(std::string_view name, std::int32_t score)
{
    const SplitValue split = SplitStoredValue(FormatStoredValue(name, score));
    Check(split.name == name);
    std::int32_t back = 0;
    Check(TryReadInt(split.scoreText, back) && back == score);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const SplitValue split = SplitStoredValue(input);
    Check(split.name.size() + split.scoreText.size() <= input.size());
    Check(input.substr(0, split.name.size()) == split.name);

    std::int32_t value = 0;
    if (TryReadInt(split.scoreText, value)) {
        Check(split.name.find('[') == std::string::npos);
        CheckRoundTrip(split.name, value);
    } else {
        bool threw = false;
        try {
            ReadInt(split.scoreText);
        } catch (const EConvertError&) {
            threw = true;
        }
        Check(threw);
    }

    std::int32_t direct = 0;
    if (TryReadInt(input, direct)) Check(ReadInt(std::to_string(direct)) == direct);

    if (size >= 4) {
        std::int32_t score = 0;
        std::memcpy(&score, data, 4);
        std::string name(input.substr(4));
        for (char& c : name)
            if (c == '[') c = '(';
        CheckRoundTrip(name, score);
    }
    return 0;
}
