// Level 8: the nursery at midnight, whose toys come alive.
#pragma once

#include "display/library.h"

namespace pindle::level8 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level8
