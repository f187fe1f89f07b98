// Level 1's lock.
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "rooms_first/level1/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level1 {

using namespace steps;

void bindLocks(Library& library)
{
    // Targets are digits plus one, so 6 2 1 9 becomes 7 3 2 10. All four clue flags must be set at
    // the tap that completes the code.
    library.bind<DialLock>(
        "lev1_puz1", // On the cup: 6 2 1 9
        {.positions = {10},
         .targets = {7, 3, 2, 10},
         .life = guardedBy(cupOpen, grimeWiped && clockSeen && birdcageSeen && portraitSeen, swingOpen(parent))});
}

} // namespace pindle::level1
