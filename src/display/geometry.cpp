#include "display/geometry.h"

#include <QtMath>

#include <cmath>

namespace pindle {

QTransform Geometry::transform() const
{
    // Scale and shear act first, then rotation, then the move to x, y.
    return QTransform(scaleX, 0, shear, scaleY, 0, 0) * QTransform().translate(x, y).rotate(rotation);
}

void Geometry::setTransform(const QTransform& transform)
{
    // Leaves alpha alone. A mirrored scaleX of -1 comes back as a half turn with scaleY -1: the
    // same picture in other numbers.
    x = transform.dx();
    y = transform.dy();
    rotation = qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
    const QTransform upright = transform * QTransform().rotate(-rotation);
    scaleX = upright.m11();
    scaleY = upright.m22();
    shear = upright.m21();
}

} // namespace pindle
