// For tests that follow a level's walkthrough some of the way, and then leave its path.
#pragma once

#include "driver/script.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pindle {

template <int Level> class WalkthroughFixture : public testing::Test {
protected:
    void play(const std::string& lines) { Script(playtest_, out_).run(lines); }

    /// Plays on through the walkthrough, up to the line that starts with the text.
    void walkTo(std::string_view start)
    {
        std::string lines;
        for (std::string line; std::getline(walkthrough_, line); lines += line + '\n') {
            if (line.starts_with(start))
                return play(lines);
        }
        FAIL() << "the walkthrough has no line " << start;
    }

    /// Passes over the walkthrough's lines, up to and including the one that starts with the text.
    void skipTo(std::string_view start)
    {
        for (std::string line; std::getline(walkthrough_, line) && !line.starts_with(start);) {}
    }

    Playtest& playtest() { return playtest_; }

private:
    Artwork artwork_;
    Playtest playtest_{artwork_};
    std::ostringstream out_;
    std::ifstream walkthrough_{sourcePath(QString("tests/walkthroughs/level%1.play").arg(Level)).toStdString()};
};

} // namespace pindle
