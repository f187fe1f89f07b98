// Comparing pictures that may differ a shade where antialiased edges meet.
#pragma once

#include <QImage>

namespace pindle {

/// The pixels in which the two differ by more than a shade. Edges may be smoothed a little differently where two bands
/// meet.
int differingPixels(const QImage& one, const QImage& other);

} // namespace pindle
