// Level 6's locks. Each clue is in an item, which its lock uses up.
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "rooms_second/level6/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level6 {

using namespace steps;

// No guard is given: the condition is read at the solving tap, and the item is consumed in the
// finish 300 ms later.
void bindLocks(Library& library)
{
    // Digits plus one: 1984 becomes 2 10 9 5.
    library.bind<DialLock>(
        "sopv1", // 1984
        {.positions = {10},
         .targets = {2, 10, 9, 5},
         .life = {.needs = taken(photograph), .finish = {freefun(consumePhotograph), showFrame(picture("box"), 2)}}});
    // Letters count from A = 1, so VEGA is 22 5 7 1; after frame 26 comes frame 1.
    library.bind<DialLock>(
        "sopv2", // VEGA
        {.positions = {26},
         .targets = {22, 5, 7, 1},
         .life = {.needs = looks(starChart, 2), .finish = {freefun(consumeChart), showFrame(picture("box1"), 2)}}});
    library.bind<DialLock>(
        "sopv3", // LARA
        {.positions = {26},
         .targets = {12, 1, 18, 1},
         .life = {.needs = looks(locket, 3), .finish = {freefun(consumeLocket), showFrame(picture("box3"), 3)}}});
    // Digits plus one again, so 9 6 3 1 becomes 10 7 4 2.
    library.bind<DialLock>(
        "sopv4", // 9 6 3 1
        {.positions = {10},
         .targets = {10, 7, 4, 2},
         .life = {.needs = watchRead, .finish = {freefun(consumeWatch), showFrame(picture("box4"), 2)}}});
}

} // namespace pindle::level6
