/*
 * Turns the two hands by dragging: a press grabs the pointer, moves go to turn() and the release
 * to letGo(). The lock solves once both entries of counted_ are true, in either order.
 */
#include "puzzles/clock_hands_puzzle.h"

#include "display/stage.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pindle {

ClockHandsPuzzle::ClockHandsPuzzle(const Row& row)
    : Lock({.arming = 0ms, .needs = row.needs, .onSolve = row.onSolve, .finishDelay = 500ms, .finish = row.finish})
{
}

void ClockHandsPuzzle::startfun()
{
    for (size_t hand = 0; hand < hands.size(); ++hand) {
        wire(child(hands[hand].name), On::press, [this, hand] {
            stage().pointer().grab(
                *this, [this, hand](QPointF pointer) { turn(hand, pointer); }, [this, hand](QPointF) { letGo(hand); });
        });
    }
}

void ClockHandsPuzzle::turn(size_t hand, QPointF pointer)
{
    const QPointF point = toLocal(pointer);
    // Rounds to whole degrees. A pointer at local (0, 10) gives 90, so bigneedle turns to 90 + 70
    // = 160.
    const qreal angle = std::floor(qRadiansToDegrees(std::atan2(point.y(), point.x())) + 0.5);
    child(hands[hand].name).geometry.rotation = angle + hands[hand].offset;
}

void ClockHandsPuzzle::letGo(size_t hand)
{
    if (child(hands[hand].name).child("hit").overlaps(child("hit1")) && isAllowed())
        counted_[hand] = true;
    if (std::ranges::all_of(counted_, std::identity())) {
        // Disarmed first, so no hand can be grabbed in the 500 ms before the finish and solve a
        // second time.
        makeInert();
        solve();
    }
}

} // namespace pindle
