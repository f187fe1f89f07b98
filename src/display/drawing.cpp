#include "display/drawing.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <utility>

namespace pindle {
namespace {

bool isStroked(const Shape& shape)
{
    return shape.pen.style() != Qt::NoPen;
}

/// A little generous for strokes, so that mitred corners and square caps stay inside.
QRectF boundsOf(const Shape& shape)
{
    qreal reach = 0;
    if (isStroked(shape))
        reach = shape.pen.widthF() * (shape.pen.joinStyle() == Qt::RoundJoin ? 0.75 : 2);
    return shape.transform.mapRect(shape.path.boundingRect().adjusted(-reach, -reach, reach, reach));
}

/// The same path in a block of its own size. One that was built point by point has room for as many again.
QPainterPath compacted(const QPainterPath& path)
{
    if (path.capacity() == path.elementCount())
        return path;
    QPainterPath copy(path.elementAt(0)); // An empty path would make room for 16.
    copy.reserve(path.elementCount());
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    return copy;
}

bool covers(const Shape& shape, QPointF point)
{
    if (!shape.bounds.contains(point))
        return false;
    const QPointF local = shape.transform.inverted().map(point);
    if (shape.brush.style() != Qt::NoBrush && shape.path.contains(local))
        return true;
    return isStroked(shape) && QPainterPathStroker(shape.pen).createStroke(shape.path).contains(local);
}

} // namespace

Drawing::Drawing(std::function<std::vector<Shape>()> makeShapes) : makeShapes_(std::move(makeShapes)) {}

Drawing::Drawing(Shape shape) : Drawing([shape = std::move(shape)] { return std::vector{shape}; }) {}

const std::vector<Shape>& Drawing::shapes() const
{
    if (makeShapes_) {
        shapes_ = std::exchange(makeShapes_, nullptr)();
        shapes_.shrink_to_fit();
        for (Shape& shape : shapes_) {
            shape.path = compacted(shape.path);
            shape.bounds = boundsOf(shape);
            bounds_ |= shape.bounds;
        }
    }
    return shapes_;
}

QRectF Drawing::bounds() const
{
    shapes();
    return bounds_;
}

bool Drawing::contains(QPointF point) const
{
    return bounds().contains(point) &&
           std::ranges::any_of(shapes_, [point](const Shape& shape) { return covers(shape, point); });
}

} // namespace pindle
