// Level 4: the parlour at sunset, where the only way out is to ring for help.
#pragma once

#include "display/library.h"

namespace pindle::level4 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level4
