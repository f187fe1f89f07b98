// Turns plain SVG drawing into shapes, by having Qt Svg paint it and keeping what it paints.
#pragma once

#include "artwork/svg_folder.h"
#include "display/drawing.h"

#include <QMap>

namespace pindle {

/// The presentation attributes that an element inherits, each with the element on which it was written.
using SvgStyle = QMap<QString, const SvgElement*>;

bool isInherited(const QString& attribute);

/// Plain elements that follow one another.
struct SvgRun {
    std::vector<const SvgElement*> elements;
    SvgStyle style;
    /// The one element's own transform and opacity are applied by whoever places the drawing.
    bool isPlacedOutside = false;
    /// Only the outlines matter, so every shape is filled.
    bool isOutline = false;
};

std::vector<Shape> shapesOf(const SvgRun& run, SvgFolder& folder);

} // namespace pindle
