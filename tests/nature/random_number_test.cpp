// The weighted shuffle.
#include "driver/playtest.h"
#include "nature/random_number.h"

#include <gmock/gmock.h>

namespace pindle {
namespace {

// Checks the shuffle's edge cases, a single number and an empty range, then counts over many
// seeded draws which number comes first.
TEST(Shuffle, GivesEachNumberOnceWithTheEndsHalfAsLikelyToComeFirst)
{
    const Random random = seededRandom(1);
    EXPECT_THAT(randomNumber::generateRandom(5, 5, random), testing::ElementsAre(5));
    EXPECT_THAT(randomNumber::generateRandom(3, 2, random), testing::IsEmpty());

    constexpr int draws = 16'000;
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::map<int, int> firsts;
    for (int draw = 0; draw < draws; ++draw) {
        const std::vector<int> order = randomNumber::generateRandom(1, 9, random);
        ASSERT_TRUE(std::ranges::is_permutation(order, all));
        ++firsts[order.front()];
    }
    // The two ends expect 1,000 firsts each and the seven others 2,000, which adds up to 16,000.
    // The margin of 150 is more than three standard deviations of either count.
    for (const int number : all)
        EXPECT_NEAR(firsts[number], number == 1 || number == 9 ? draws / 16 : draws / 8, 150) << number;
}

} // namespace
} // namespace pindle
