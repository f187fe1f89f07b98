/*
 * Hands one library to the binders of the house adverts and then of the nine levels, each level
 * giving its room, its props and its locks in turn. Game calls this from its constructor, so these
 * bindings are in place before start() creates Main. A further level needs its header and its
 * three calls added here, as nothing in this list finds levels by itself.
 */
#include "app/catalogue.h"

#include "platform/house_adverts.h"
#include "puzzles/locks.h"
#include "rooms_first/level1/level1.h"
#include "rooms_first/level2/level2.h"
#include "rooms_first/level3/level3.h"
#include "rooms_first/level4/level4.h"
#include "rooms_second/level5/level5.h"
#include "rooms_second/level6/level6.h"
#include "rooms_second/level7/level7.h"
#include "rooms_second/level8/level8.h"
#include "rooms_second/level9/level9.h"

namespace pindle {

void bindEverything(Library& library)
{
    HouseAdverts::bind(library);

    level1::bindRoom(library);
    level1::bindProps(library);
    level1::bindLocks(library);

    level2::bindRoom(library);
    level2::bindProps(library);
    level2::bindLocks(library);

    level3::bindRoom(library);
    level3::bindProps(library);
    level3::bindLocks(library);

    level4::bindRoom(library);
    level4::bindProps(library);
    level4::bindLocks(library);

    level5::bindRoom(library);
    level5::bindProps(library);
    level5::bindLocks(library);

    level6::bindRoom(library);
    level6::bindProps(library);
    level6::bindLocks(library);

    level7::bindRoom(library);
    level7::bindProps(library);
    level7::bindLocks(library);

    level8::bindRoom(library);
    level8::bindProps(library);
    level8::bindLocks(library);

    level9::bindRoom(library);
    level9::bindProps(library);
    level9::bindLocks(library);
}

} // namespace pindle
