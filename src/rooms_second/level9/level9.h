// Level 9: the library and the conservatory at dawn.
#pragma once

#include "display/library.h"

namespace pindle::level9 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level9
