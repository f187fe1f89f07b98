// Level 6: the stargazer's study in a power cut.
#pragma once

#include "display/library.h"

namespace pindle::level6 {

void bindRoom(Library& library);
void bindProps(Library& library);

} // namespace pindle::level6
