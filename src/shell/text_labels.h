// The text label clips: each shows one caption in the current language.
#pragma once

#include "display/library.h"

namespace pindle {

void bindTextLabels(Library& library);

} // namespace pindle
