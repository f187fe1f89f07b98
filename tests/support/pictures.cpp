/*
 * Counts the pixels whose red, green or blue differs by more than 24, leaving alpha aside: 100
 * against 124 passes, 125 counts.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

namespace pindle {

// The loops follow the size of `one`, so `other` must be at least as large.
int differingPixels(const QImage& one, const QImage& other)
{
    constexpr int tolerance = 24;
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            count += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b))}) > tolerance;
        }
    }
    return count;
}

} // namespace pindle
