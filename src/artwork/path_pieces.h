// Cuts a path of many outlines, such as a wallpaper's pattern, into pieces that paint the same.
#pragma once

#include <QPainterPath>

#include <vector>

namespace pindle {

/// Qt's rasteriser takes time by the square of the edges that cross a row of pixels, which makes a floor of long, flat
/// boards dearer than all the rest of a room. Small pieces are also skipped when they are out of view.
///
/// With `keepsOverlaps`, outlines that touch stay in one piece, so holes stay holes and nothing is painted twice.
std::vector<QPainterPath> piecesOf(const QPainterPath& path, bool keepsOverlaps);

} // namespace pindle
