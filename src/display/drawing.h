// A still vector picture: the leaves of the clip tree.
#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <functional>
#include <vector>

namespace pindle {

/// One filled or stroked outline.
struct Shape {
    QPainterPath path;
    QBrush brush;
    QPen pen{Qt::NoPen};
    QTransform transform; ///< From the path's coordinates to the drawing's.
    qreal opacity = 1;
    QRectF bounds{}; ///< In the drawing's coordinates; filled in by the drawing.
};

/// Shapes in painting order. They are made on first use, so artwork that is never shown costs nothing.
class Drawing {
public:
    explicit Drawing(std::function<std::vector<Shape>()> makeShapes);
    explicit Drawing(Shape shape);

    const std::vector<Shape>& shapes() const;
    QRectF bounds() const;
    /// Whether any shape covers the point, however faintly.
    bool contains(QPointF point) const;

private:
    mutable std::function<std::vector<Shape>()> makeShapes_;
    mutable std::vector<Shape> shapes_;
    mutable QRectF bounds_;
};

} // namespace pindle
