// Level 2: a bright bedroom by the sea, left by ringing the lifeguard.
#pragma once

#include "display/library.h"

namespace pindle::level2 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level2
