// Cuts a dashed line into its dashes.
#pragma once

#include <QPainterPath>
#include <QPen>

namespace pindle {

/// The path that a solid pen must follow to draw what the dashed `pen` would. Qt loses count of the pattern where a
/// line runs outside the area being painted, so left to it, dashes would shift wherever a patch is painted again.
QPainterPath dashesOf(const QPainterPath& path, const QPen& pen);

} // namespace pindle
