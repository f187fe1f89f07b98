// Level 8's locks. Each dial lock waits for the toy that tells its code.
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "puzzles/tile_swap_puzzle.h"
#include "rooms_second/level8/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level8 {

using namespace steps;

void bindLocks(Library& library)
{
    // Frames stand for shapes: disc 1, triangle 2, square 3, star 4. The zoom out starts at the
    // solving tap, the finish 300 ms later.
    library.bind<DialLock>(
        "sop1", // Triangle, star, disc, square
        {.positions = {4},
         .targets = {2, 4, 1, 3},
         .life = {.needs = jackSprung, .onSolve = zoomOut(), .finish = {set(chestOpen), playFrom(chest, 2)}}});
    // Waits for the flag that the finish of sop1 sets, so the chest comes first. Digits plus one:
    // 3 2 4 7 becomes 4 3 5 8.
    library.bind<DialLock>("sop2", // 3 2 4 7
                           {.positions = {10},
                            .targets = {4, 3, 5, 8},
                            .life = {.needs = chestOpen, .finish = showFrame(topCompartment, 2)}});
    // The time is read as four digits, 1 2 0 0, so the targets are 2 3 1 1.
    library.bind<DialLock>("sop3", // 12:00
                           {.positions = {10},
                            .targets = {2, 3, 1, 1},
                            .life = {.needs = clockStruck, .finish = showFrame(nightLight, 2)}});
    library.bind<TileSwapPuzzle>("sop4", {.finish = showFrame(puzzleCase, 3)});
}

} // namespace pindle::level8
