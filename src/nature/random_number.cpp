/*
 * Shuffles a range by drawing numbers from a shrinking pool; an empty range gives an empty result.
 */
#include "nature/random_number.h"

#include <cmath>

namespace pindle {

std::vector<int> randomNumber::generateRandom(int lo, int hi, const std::function<double()>& uniform)
{
    std::vector<int> pool;
    for (int number = lo; number <= hi; ++number)
        pool.push_back(number);

    std::vector<int> result;
    while (!pool.empty()) {
        // With four left, products below 0.5 give 0, but those from 0.5 up to 1.5 give 1.
        const auto drawn = pool.begin() + std::lround(uniform() * double(pool.size() - 1));
        result.push_back(*drawn);
        pool.erase(drawn);
    }
    return result;
}

} // namespace pindle
