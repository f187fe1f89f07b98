// Finds what Qt would drop from an SVG file without a word, and attributes of ours that mean nothing.
#pragma once

#include "artwork/svg_folder.h"

namespace pindle {

/// Reports to the folder.
void checkMarkup(const SvgDocument& document, SvgFolder& folder);

} // namespace pindle
