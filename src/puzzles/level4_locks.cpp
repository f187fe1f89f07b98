// Level 4's locks.
#include "puzzles/dial_lock.h"
#include "puzzles/keypad_lock.h"
#include "puzzles/locks.h"
#include "rooms_first/level4/names.h"

namespace pindle::level4 {
namespace {

using namespace steps;

/// Steps back to a scene that shows the fixture open, and lets the player see it move.
Step watchItOpen(const std::string& scene, const Path& fixture)
{
    return {goToScene(scene), playFrom(fixture + ".swing", 2)};
}

} // namespace

void bindLocks(Library& library)
{
    library.bind<DialLock>(
        "lev4_puz1", // The flowers: 6 2 3 7
        {.positions = {10},
         .targets = {7, 3, 4, 8},
         .life = guardedBy(flowerDoorOpen, albumRead, {useUp(album), watchItOpen("s3", "/cup_mc.left1")})});
    library.bind<DialLock>("lev4_puz2", // The swan's jigsaw
                           {.positions = {15},
                            .targets = {5, 15, 1, 3, 10, 14, 2, 11, 7},
                            .life = guardedBy(swanDoorOpen, {}, watchItOpen("s3", "/cup_mc.right1"))});
    library.bind<DialLock>("lev4_puz3", // The portraits: anchor, crescent
                           {.positions = {10},
                            .targets = {7, 10},
                            .life = guardedBy(portraitDrawerOpen, portraitsSeen, watchItOpen("s7", "/table.num_drw"))});
    library.bind<DialLock>(
        "lev4_puz4", // The balloons: 2 7 6 4
        {.positions = {10},
         .targets = {3, 8, 7, 5},
         .life = guardedBy(balloonDoorOpen, taken(fan), {useUp(fan), watchItOpen("s12", "/table.cup_board.right1")})});
    library.bind<KeypadLock>("lev4_puz5", // The phone
                             {.code = "911", .finish = {set(helpCalled), showFrame(parent, 5)}});
}

} // namespace pindle::level4
