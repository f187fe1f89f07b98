// Level 3's locks.
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "rooms_first/level3/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level3 {

using namespace steps;

// Each finish sets its guard flag, changes scene and then swings a part open.
void bindLocks(Library& library)
{
    // Targets here are digits plus two: 0 2 5 6 becomes 2 4 7 8.
    library.bind<DialLock>("lev3_puz1", // The bench drawer: 0 2 5 6
                           {.positions = {11},
                            .targets = {2, 4, 7, 8},
                            .life = guardedBy(dialDrawerOpen, traySeen, {goToScene("s2"), swingOpen("/table.draw1")})});
    // Digits plus one: 3 2 5 1 becomes 4 3 6 2. The plan must be taken by the solving tap; the
    // finish uses it up.
    library.bind<DialLock>("lev3_puz2", // The strongbox: 3 2 5 1
                           {.positions = {10},
                            .targets = {4, 3, 6, 2},
                            .life = guardedBy(strongboxOpen, taken(gearPlan),
                                              {useUp(gearPlan), goToScene("s11"), swingOpen("/cupboard.self_mc")})});
    // Letters and digits both sit one frame on: A is 2, S is 20, 1 is 2 and 8 is 9.
    library.bind<DialLock>("lev3_puz3", // The trunk: A S 1 8
                           {.positions = {27, 27, 10, 10},
                            .targets = {2, 20, 2, 9},
                            .life = guardedBy(trunkOpen, stampSeen, {goToScene("s8"), swingOpen("/bbox_mc.door1")})});
    // The single entry gives all nine tiles 15 positions.
    library.bind<DialLock>("lev3_puz4", // The balloon's nine tiles
                           {.positions = {15},
                            .targets = {1, 11, 2, 14, 10, 3, 13, 15, 5},
                            .life = guardedBy(rightDoorOpen, {}, {goToScene("s14"), swingOpen("/berow_mc.right1")})});
}

} // namespace pindle::level3
