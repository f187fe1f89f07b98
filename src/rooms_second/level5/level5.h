// Level 5: the guest room under the eaves.
#pragma once

#include "display/library.h"

namespace pindle::level5 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level5
