// The newest cue request wins wherever one waits: in the engine's worker
// and in the loader, while the module loads.
#include "audio/output/newest_cue.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// What waits after a series of requests (ticket, file or missing), and which
// requests lost along the way.
TEST(NewestCue, TheNewestRequestWinsAndAMissingFileSilences)
{
    struct Offer {
        std::uint64_t ticket;
        bool found;
    };
    struct Case {
        std::vector<Offer> offers;
        std::uint64_t waiting;  // 0: nothing waits
        std::vector<std::uint64_t> lost;
    };
    // clang-format off
    const Case cases[] = {
        {{{1, true}},                     1, {}},
        {{{1, true}, {2, true}},          2, {1}},
        {{{2, true}, {1, true}},          2, {1}},     // a request that was overtaken on its way
        {{{1, true}, {2, false}},         0, {1}},     // a missing file silences the one waiting
        {{{1, false}, {2, true}},         2, {}},
        {{{2, false}, {1, true}},         1, {}},      // nothing waits to be newer than it
        {{{1, true}, {3, true}, {2, false}}, 3, {1}},
    };
    // clang-format on
    fixture::TempDir dir;
    for (const Case& c : cases) {
        audio::NewestCue slot;
        std::vector<std::uint64_t> lost;
        for (const Offer& offer : c.offers) {
            const std::string name = dir.File(std::to_string(offer.ticket));
            fixture::WriteBytes(name, std::to_string(offer.ticket));
            audio::CueFile file(offer.found ? std::fopen(name.c_str(), "rb") : nullptr);
            ASSERT_EQ(file != nullptr, offer.found);
            if (audio::CueFile loser = slot.Offer(std::move(file), offer.ticket)) {
                char text[8] = {};
                ASSERT_GT(std::fread(text, 1, sizeof text - 1, loser.get()), 0U);
                lost.push_back(std::stoull(text));
            }
        }
        EXPECT_EQ(lost, c.lost) << c.offers.size();
        EXPECT_EQ(slot.Waiting(), c.waiting != 0);
        std::optional<audio::CueRequest> taken = slot.Take();
        EXPECT_EQ(taken ? taken->ticket : 0, c.waiting);
        EXPECT_FALSE(slot.Waiting());
    }
}

}  // namespace
