// Counts presses against runs of fixed lengths: button 1 so many times, then button 2 so many times, and so on.
#pragma once

#include <cstddef>
#include <vector>

namespace pindle {

class Rhythm {
public:
    enum class Press { wrong, counted, completes };

    explicit Rhythm(const std::vector<int>& runs);

    /// A wrong press starts the count again, and is not itself counted. After the end, the last button goes on being
    /// counted without completing it again.
    Press press(int button);
    void restart() { counted_ = 0; }
    /// The buttons of a whole correct run.
    const std::vector<int>& buttons() const { return buttons_; }

private:
    std::vector<int> buttons_;
    size_t counted_ = 0;
};

} // namespace pindle
