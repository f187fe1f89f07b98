// Readers for the values of attributes, SVG's and our own. Each gives nothing for a malformed value.
#pragma once

#include "display/symbol.h"

#include <optional>
#include <vector>

namespace pindle {

std::optional<std::vector<qreal>> readNumbers(QStringView text);
/// "x y width height"
std::optional<QRectF> readRect(QStringView text);
std::optional<QTransform> readTransform(const QString& text);
/// "1 4-9 s3 12-": the frames of that symbol. A frame that it does not have makes the value malformed.
std::optional<std::vector<bool>> readFrames(const QString& text, const Symbol& symbol);
/// "1: x=0; 8: x=40 ease=out"
std::optional<std::vector<Key>> readKeys(const QString& text, const Symbol& symbol);
bool isPathData(QStringView text);

} // namespace pindle
