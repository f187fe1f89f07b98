// Level 1: the front hall on a sunny afternoon, with a sitting room, a toy room and a kitchen.
#pragma once

#include "display/library.h"

namespace pindle::level1 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level1
