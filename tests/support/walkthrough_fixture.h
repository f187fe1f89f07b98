// For tests that follow a level's walkthrough some of the way, and then leave its path.
#pragma once

#include "driver/script.h"
#include "driver/wander.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pindle {

/// Every such test ends with a check of the inventory bar.
template <int Level> class WalkthroughFixture : public testing::Test {
protected:
    void TearDown() override { checkBar(playtest_.room()); }

    void play(const std::string& lines) { Script(playtest_, out_).run(lines); }

    /// Plays on through the walkthrough, up to the line that starts with the text. That line is passed over.
    void walkTo(std::string_view start) { play(linesUpTo(start)); }
    /// Passes over the walkthrough's lines, up to and including the one that starts with the text.
    void skipTo(std::string_view start) { linesUpTo(start); }

    Playtest& playtest() { return playtest_; }

private:
    std::string linesUpTo(std::string_view start)
    {
        std::string lines;
        for (std::string line; std::getline(walkthrough_, line); lines += line + '\n') {
            if (line.starts_with(start))
                return lines;
        }
        throw PlayError("the walkthrough has no further line " + std::string(start));
    }

    Artwork artwork_;
    Playtest playtest_{artwork_};
    std::ostringstream out_;
    std::istringstream walkthrough_{walkthrough(Level)};
};

} // namespace pindle
