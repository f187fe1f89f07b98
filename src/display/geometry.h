// How a clip stands in its parent, in the terms in which the game moves it.
#pragma once

#include <QTransform>

namespace pindle {

struct Geometry {
    qreal x = 0, y = 0;
    qreal scaleX = 1, scaleY = 1;
    qreal rotation = 0; ///< Degrees, clockwise.
    qreal shear = 0;    ///< Only the artwork sets this.
    qreal alpha = 1;

    QPointF position() const { return {x, y}; }
    QTransform transform() const;
    void setTransform(const QTransform& transform);
};

} // namespace pindle
