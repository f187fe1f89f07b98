// Level 7: the haunted attic in a thunderstorm.
#pragma once

#include "display/library.h"

namespace pindle::level7 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level7
