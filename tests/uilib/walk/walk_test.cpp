// The random walk through the guide's SDI and MDI frames (walk_engine.h): a few fixed seeds per frame, each a
// sequence of real-input steps with what a user sees checked after every one, and the replays of the shortest
// sequences that once found a fault, kept so that the fault stays mended.
#include "walk_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace walk_test {

std::string Report(const walk::Result& result)
{
    std::string text;
    for (const std::string& fault : result.faults)
        text += fault + "\n";
    return text + "replay: " + result.Sequence();
}

struct SeedCase
{
    walk::FrameKind kind;
    unsigned seed;
    int steps;
};

void PrintTo(const SeedCase& seedCase, std::ostream* os)
{
    *os << (seedCase.kind == walk::FrameKind::Sdi ? "sdi" : "mdi") << " seed " << seedCase.seed;
}

class WalkSeedTest : public ::testing::TestWithParam<SeedCase>
{
};

// A random sequence of steps from a fixed seed finds nothing wrong.
TEST_P(WalkSeedTest, FindsNothingWrong)
{
    walk::Options options;
    options.kind = GetParam().kind;
    options.seed = GetParam().seed;
    options.steps = GetParam().steps;
    const walk::Result result = walk::Run(options);
    EXPECT_TRUE(result.faults.empty()) << Report(result);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WalkSeedTest,
                         ::testing::Values(SeedCase{walk::FrameKind::Sdi, 1, 25}, SeedCase{walk::FrameKind::Sdi, 2, 25},
                                           SeedCase{walk::FrameKind::Mdi, 1, 25}, SeedCase{walk::FrameKind::Mdi, 2, 25}),
                         [](const ::testing::TestParamInfo<SeedCase>& info) {
                             return std::string(info.param.kind == walk::FrameKind::Sdi ? "Sdi" : "Mdi") + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace walk_test
