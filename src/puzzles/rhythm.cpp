/*
 * Expands run lengths into the full list of expected buttons and tests presses against it; runs
 * {2, 1} become 1, 1, 2.
 */
#include "puzzles/rhythm.h"

#include <algorithm>

namespace pindle {

Rhythm::Rhythm(const std::vector<int>& runs)
{
    for (size_t run = 0; run < runs.size(); ++run)
        buttons_.insert(buttons_.end(), size_t(runs[run]), int(run) + 1);
}

Rhythm::Press Rhythm::press(int button)
{
    // Past the end the index stays on the last button, while the count grows beyond the size.
    if (button != buttons_[std::min(counted_, buttons_.size() - 1)]) {
        restart();
        return Press::wrong;
    }
    return ++counted_ == buttons_.size() ? Press::completes : Press::counted;
}

} // namespace pindle
