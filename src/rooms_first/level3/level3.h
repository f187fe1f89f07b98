// Level 3: the workshop in late sunlight, where a broom becomes the magnet that opens the way out.
#pragma once

#include "display/library.h"

namespace pindle::level3 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level3
