// Every level can be won by random play, with the bar sound all the way. scripts/wander runs many more seeds.
#include "driver/script.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pindle {
namespace {

class Wander : public testing::TestWithParam<int> {};

TEST_P(Wander, WinsTheLevel)
{
    const std::string level = std::to_string(GetParam());
    Artwork artwork;
    for (const char* seed : {"1", "2"}) {
        Playtest playtest(artwork);
        std::ostringstream repeatScript;
        EXPECT_NO_THROW(Script(playtest, repeatScript).run("level " + level + "\nwander " + seed)) << "seed " << seed;
        EXPECT_EQ(playtest.screen(), GetParam() < levelCount ? "escapepage" : "scorepage");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Wander, testing::Range(1, levelCount + 1));

} // namespace
} // namespace pindle
