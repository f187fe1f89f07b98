// The shuffle.
#pragma once

#include <functional>
#include <vector>

namespace pindle {

struct randomNumber {
    /// Each number from `lo` to `hi` once, in random order; `uniform` gives numbers in [0, 1). The draw is weighted: at
    /// every step, the two ends of what is left are half as likely as the numbers between them.
    static std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& uniform);
};

} // namespace pindle
