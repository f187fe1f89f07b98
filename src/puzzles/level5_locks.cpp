// Level 5's locks. Each has a scene of its own, and sends the room back to the piece that it has opened.
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "puzzles/order_lock.h"
#include "rooms_second/level5/names.h"

namespace pindle::level5 {
namespace {

using namespace steps;

/// The piece's door or lid rests open, so that only the solving of its lock sets it moving.
Step swing(const std::string& piece)
{
    return playFrom(piece + ".swing", 2);
}

} // namespace

void bindLocks(Library& library)
{
    library.bind<DialLock>("sol1", // the washstand's cupboard: 5 9 7
                           {.prefix = "n",
                            .positions = {10},
                            .targets = {6, 10, 8},
                            .life = {.arming = 0ms,
                                     .needs = flowersSeen,
                                     .finish = {set(cupboardOpen), goToScene("zoom5"), swing("/cup.cu2")}}});
    library.bind<DialLock>(
        "sol2", // the casket: 5 4 9 7
        {.prefix = "a",
         .positions = {10},
         .targets = {6, 5, 10, 8},
         .life = {.arming = 0ms, .needs = starsSeen, .finish = {set(casketOpen), goToScene("zoom3")}}});
    library.bind<DialLock>("sol3", // the chest's flap: the poster
                           {.prefix = "c",
                            .positions = {15},
                            .targets = {2, 3, 5, 7, 1, 11, 10, 15, 4, 12, 13, 14, 9, 8, 6},
                            .life = {.arming = 0ms,
                                     .asksForInterstitial = false,
                                     .finish = {set(flapOpen), goToScene("zoom8"), swing("/cup2.r1")}}});
    library.bind<OrderLock>("sol4", // the trunk: the route on its map
                            {.prefix = "d",
                             .count = 16,
                             .life = {.asksForInterstitial = false,
                                      .finishDelay = 200ms,
                                      .finish = {set(trunkOpen), goToScene("zoom11"), swing("/box2")}}});
}

} // namespace pindle::level5
