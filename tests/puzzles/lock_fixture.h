// A bare room under a stand-in shell, with one lock on its first frame.
#pragma once

#include "puzzles/lock.h"
#include "support/small_stage.h"

#include <gtest/gtest.h>

namespace pindle {

class LockFixture : public testing::Test, public SmallStage {
protected:
    static constexpr Flag allowed = flags::open(1);

    /// `content` is the lock's artwork. The room allows it to be solved until `allowed` is cleared.
    template <class Kind> void place(typename Kind::Row row, const QString& content)
    {
        library.bind<Kind>("lock", std::move(row));
        placeLock(content);
    }

    /// `<prefix><first>` … `<prefix><last>`, side by side.
    static QString controls(const QString& prefix, int last, int frames, int first = 1, const QString& inside = {});

    /// Taps the controls with the numbers in `digits`, one by one.
    void tapEach(const std::string& prefix, std::string_view digits);
    /// The frames that `s1` … show, as "1 2 1".
    std::string frames(int count);

    Room* room = nullptr;
    int interstitials = 0;
    int finishes = 0;
    const Step finish = [this](const Cue&) { ++finishes; };

private:
    void placeLock(const QString& content);
};

} // namespace pindle
