// Level 9's locks. Each lies on the first frame of what it opens, so a solved one is never met again.
#include "puzzles/count_sequence_lock.h"
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "puzzles/order_lock.h"
#include "puzzles/tile_swap_puzzle.h"
#include "rooms_second/level9/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level9 {

using namespace steps;

void bindLocks(Library& library)
{
    library.bind<DialLock>(
        "sov1", // D S R F
        {.positions = {26}, .targets = {4, 19, 18, 6}, .life = {.finish = {set(owlSolved), showFrame(owlCabinet, 2)}}});
    library.bind<DialLock>("sov2", // Square, star, disc, triangle
                           {.positions = {4},
                            .targets = {3, 4, 1, 2},
                            .life = {.needs = looks(starChart, examined),
                                     .finish = {set(moonSolved), freefun(consumeChart), showFrame(moonCabinet, 2)}}});
    library.bind<DialLock>("sov3", // 3 7 5 4
                           {.positions = {10},
                            .targets = {4, 8, 6, 5},
                            .life = {.needs = looks(album, examined),
                                     .finish = {set(petalsSolved), freefun(consumeAlbum), showFrame(petalDoor, 2)}}});
    library.bind<OrderLock>("sov4", // Pear, cherries, grapes, strawberry
                            {.count = 4,
                             .life = {.needs = looks(fan, examined),
                                      .finish = {set(fanSolved), freefun(consumeFan), showFrame(fanDoor, 2)}}});
    library.bind<CountSequenceLock>(
        "sov5", // Butterflies, bees, ladybirds
        {.runs = {3, 4, 2}, .life = {.needs = paintingSeen, .finish = {set(meadowSolved), showFrame(meadowDoor, 2)}}});
    library.bind<TileSwapPuzzle>(
        "sov6", {.onSolve = zoomOut(), .finish = {set(sunriseSolved), showFrame(sunCabinet, sunKeyFrame)}});
}

} // namespace pindle::level9
