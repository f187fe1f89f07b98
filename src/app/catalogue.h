// The one list that puts every screen, room and lock into the library.
#pragma once

#include "display/library.h"

namespace pindle {

void bindEverything(Library& library);

} // namespace pindle
