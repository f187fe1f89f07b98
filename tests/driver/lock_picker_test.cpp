// How the driver enters a lock's solution: by taps that the lock's own controls take, whatever lies over them.
#include "driver/lock_picker.h"
#include "puzzles/dial_lock.h"
#include "puzzles/lock_fixture.h"

#include <QStringList>

#include <gmock/gmock.h>

namespace pindle {
namespace {

class LockPicker : public LockFixture {
protected:
    /// Runs "tap X Y" as a script would, and notes what took each tap.
    const Command command = [this](const std::string& line) {
        const QStringList words = QString::fromStdString(line).split(' ');
        ASSERT_EQ(words.size(), 3) << line;
        ASSERT_EQ(words[0], "tap") << line;
        const QPointF point(words[1].toDouble(), words[2].toDouble());
        takers.push_back(stage.pointer().targetAt(point).name());
        hands.tap(point);
    };

    std::vector<std::string> takers;
};

TEST_F(LockPicker, TapsTheDialsOnlyWhereTheyTakeTheTapAndNotOnWhatCoversTheirEdges)
{
    // Three dials of 60 units on the stage, their lower two thirds under a button that stops 0.1 short of a whole
    // unit. The nearest point of each dial that shows lies a fraction above that edge, and rounds onto the button.
    place<DialLock>({.positions = {4}, .targets = {2, 3, 4}, .life = guardedBy(flags::ph(1), allowed, finish)},
                    controls("s", 3, 4) +
                        R"(<g data-name="button"><rect x="40" y="10.45" width="110" height="20"/></g>)");
    hands.wait(300ms);
    EXPECT_NO_THROW(hands.tapPoint("s1"));

    enterSolution(dynamic_cast<Lock&>(room->child("lock")), hands, command);
    EXPECT_THAT(takers, testing::Each(testing::StartsWith("s")));
    EXPECT_EQ(frames(3), "2 3 4");
    hands.wait(300ms);
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace pindle
