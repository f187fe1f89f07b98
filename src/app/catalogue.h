// The one list that puts every room, lock and advert into the library.
#pragma once

#include "display/library.h"

namespace pindle {

void bindEverything(Library& library);

} // namespace pindle
