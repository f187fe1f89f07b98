// Level 7's locks. All but the maze wait for the item that reveals their clue.
#include "puzzles/clock_hands_puzzle.h"
#include "puzzles/dial_lock.h"
#include "puzzles/locks.h"
#include "puzzles/maze_trace.h"
#include "puzzles/switch_lock.h"
#include "rooms_second/level7/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level7 {

using namespace steps;

void bindLocks(Library& library)
{
    constexpr int lastSlideFrame = 32;
    library.bind<DialLock>(
        "sopvv1", // 5 2 3 7
        {.positions = {10},
         .targets = {6, 3, 4, 8},
         .life = {.needs = use(lanternTarget),
                  .asksForInterstitial = false,
                  .finish = {showFrame(picture("cup1.locks1"), 2), showFrame(picture("place2"), lastSlideFrame)}}});
    library.bind<SwitchLock>("sopvv2", // Red bird up and blue bird down; then three notes and four
                             {.positions = {2, 1},
                              .secondPhase = birdsPerched,
                              .runs = {3, 4},
                              .needs = use(cageTarget),
                              .finish = showFrame(picture("box4"), 2)});
    library.bind<ClockHandsPuzzle>(
        "sopvv3", // Ten past eight, which the artwork sets
        {.needs = use(inkwellTarget),
         .onSolve = zoomOut(),
         .finish = {showFrame(picture("blackbg"), blownBulbFrame), showFrame(picture("cupp.cp"), 2)}});
    library.bind<MazeTrace>("sopvv4", // Wall 4 is the maze's sill.
                            {.walls = {1, 2, 3, 5, 6}, .finish = playFrom(picture("box5.puz.tiger"), 2)});
}

} // namespace pindle::level7
