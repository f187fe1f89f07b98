/*
 * Follows one stroke with a ball and a drawn line. A press zeroes the count and grabs the pointer,
 * moves advance or reset the count, and the release either solves or clears the line.
 */
#include "puzzles/maze_trace.h"

#include "display/stage.h"

#include <algorithm>

namespace pindle {

// The line is cleared in the finish, so the solved route stays drawn for 200 ms.
MazeTrace::MazeTrace(const Row& row)
    : Lock({.finishDelay = 200ms, .finish = {[](const Cue& cue) { cue.at("mc").clearLine(); }, row.finish}}),
      walls_(row.walls)
{
}

void MazeTrace::startfun()
{
    wire(child("tiger"), On::press, [this] { click_fun(); });
    child("tiger").showsHandCursor = false;
}

void MazeTrace::click_fun()
{
    Pointer& pointer = stage().pointer();
    count_ = 0;
    child("mc").startLine(child("mc").toLocal(pointer.position()),
                          QPen(QColor(0xFF0000), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    child("ball").show();
    child("ball").moveTo(toLocal(pointer.position()));
    // The ball is moved from here and not dragged by the pointer, which may be carrying the torch.
    pointer.grab(
        *this, [this](QPointF position) { move_fun(position); },
        [this](QPointF position) {
            child("ball").moveTo(toLocal(position));
            up_fun();
        });
}

void MazeTrace::move_fun(QPointF pointer)
{
    child("ball").moveTo(toLocal(pointer));
    child("mc").lineTo(child("mc").toLocal(pointer));
    // Only the next checkpoint is tested: at count 4, touching r7 does nothing and r5 gives 5. One
    // move may pass several that overlap the ball.
    while (count_ < checkpointCount && ballTouches("r", count_ + 1))
        ++count_;
    // Tested after the checkpoints, so a move that touches both ends at 0. The stroke goes on, but
    // must pass r1 again.
    if (std::ranges::any_of(walls_, [this](int wall) { return ballTouches("rt", wall); }))
        count_ = 0;
}

void MazeTrace::up_fun()
{
    child("ball").hide();
    if (count_ == checkpointCount && ballTouches("r", goal)) {
        makeInert();
        solve();
    } else {
        child("mc").clearLine();
    }
}

bool MazeTrace::ballTouches(std::string_view prefix, int number) const
{
    return child(prefix, number).overlaps(child("ball"));
}

} // namespace pindle
