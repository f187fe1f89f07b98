/*
 * Keeps what a QPainter paints as a list of shapes instead of pixels. The painter hands over paths
 * through drawPath and points through drawPolygon, and both end in record, which reads pen,
 * transform and opacity from the painter at that moment. There gradients are fitted, dashes become
 * plain lines, the path is cut up where the shape allows it, and the pieces pile up until
 * takeShapes moves them out.
 */
#include "artwork/shape_recorder.h"

#include "artwork/dashes.h"
#include "artwork/path_pieces.h"

#include <QPainter>

namespace pindle {
namespace {

/// Fits a gradient to its shape's box now, where the painter would do it again on every use.
QBrush fitted(const QBrush& brush, const QPainterPath& path)
{
    if (!brush.gradient() || brush.gradient()->coordinateMode() == QGradient::LogicalMode)
        return brush;
    QGradient gradient = *brush.gradient();
    gradient.setCoordinateMode(QGradient::LogicalMode);
    const QRectF box = path.boundingRect();
    // A level or upright line has a box without height or width, and a scale of zero could not be
    // inverted.
    constexpr qreal thinnest = 0.01;
    QBrush result(gradient);
    // With no transform on the brush, the gradient's point (0.5, 0.5) lands at (60, 40) for a box
    // of 100 by 40 at (10, 20).
    result.setTransform(brush.transform() * QTransform(std::max(box.width(), thinnest), 0, 0,
                                                       std::max(box.height(), thinnest), box.x(), box.y()));
    return result;
}

/// Painting a stroke's lines one by one darkens their crossings, which shows only if they are see-through and thick.
std::vector<QPainterPath> cutUp(const Shape& shape)
{
    if (shape.pen.style() == Qt::NoPen)
        return piecesOf(shape.path, true);
    const bool isOpaque = shape.opacity == 1 && shape.pen.brush().isOpaque();
    // On a path 400 wide, a pen under 2 counts as thin.
    const bool isHairline = shape.pen.widthF() * 200 < shape.path.controlPointRect().width();
    if (shape.brush.style() == Qt::NoBrush && (isOpaque || isHairline))
        return piecesOf(shape.path, false);
    return {shape.path};
}

} // namespace

int ShapeRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    default:
        return 96; // Dots per inch. The size does not matter, as nothing is clipped.
    }
}

void ShapeRecorder::drawPath(const QPainterPath& path)
{
    record(path, painter()->brush());
}

void ShapeRecorder::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode != PolylineMode)
        path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    record(path, mode == PolylineMode ? QBrush() : painter()->brush());
}

void ShapeRecorder::record(const QPainterPath& path, const QBrush& brush)
{
    Shape shape{.path = path,
                .brush = fitted(brush, path),
                .transform = painter()->worldTransform(),
                .opacity = painter()->opacity()};
    if (const QPen& pen = painter()->pen(); pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush) {
        shape.pen = pen;
        if (pen.brush().gradient())
            shape.pen.setBrush(fitted(pen.brush(), path));
        // The dashes take the place of the path itself, so a shape that is also filled keeps its
        // outline and its pen style.
        if (pen.style() != Qt::SolidLine && brush.style() == Qt::NoBrush) {
            shape.path = dashesOf(path, pen);
            shape.pen.setStyle(Qt::SolidLine);
        }
    } else if (brush.style() == Qt::NoBrush) {
        return;
    }
    // Gradients were fitted to the whole path above, so they run on unbroken from one piece to the
    // next.
    for (const QPainterPath& piece : cutUp(shape))
        shapes_.emplace_back(shape).path = piece;
}

} // namespace pindle
