#include "artwork/patch.h"

#include <algorithm>
#include <cmath>

namespace pindle {
namespace {

/// Bands are painted side by side on all cores. Each pays again for the outlines that cross it, so none is tiny.
constexpr int pixelsPerBand = 6'000;
constexpr int bandsPerCore = 2;
/// Beyond this, a few large rectangles are cheaper to paint than many small ones.
constexpr int mostRectangles = 12;

/// A path caches what the rasteriser derives from it, so threads must not share one.
QPainterPath privateCopy(const QPainterPath& path)
{
    QPainterPath copy;
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    return copy;
}

/// The pixels that a shape certainly paints over, or none if it is not an upright, opaque rectangle.
QRect solidPixels(const Shape& shape, const QTransform& toLayer)
{
    constexpr int elementsOfARectangle = 5;
    const QPainterPath& path = shape.path;
    if (shape.opacity < 1 || !shape.brush.isOpaque() || path.elementCount() != elementsOfARectangle ||
        toLayer.type() > QTransform::TxScale)
        return {};
    const QRectF box = path.boundingRect();
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element corner = path.elementAt(index);
        if ((corner.x != box.left() && corner.x != box.right()) || (corner.y != box.top() && corner.y != box.bottom()))
            return {};
    }
    // Only whole pixels: the edges are antialiased.
    const QRectF inPixels = toLayer.mapRect(box);
    return QRect(QPoint(int(std::ceil(inPixels.left())), int(std::ceil(inPixels.top()))),
                 QPoint(int(std::floor(inPixels.right())) - 1, int(std::floor(inPixels.bottom())) - 1));
}

/// Whether the item's opaque rectangles together cover the whole area, as a wall, a card or the bar does.
bool hides(const PaintItem& item, const QRect& area)
{
    if (!item.drawing || item.alpha < 1 || item.crop || !item.bounds.contains(area))
        return false;
    const QRectF wanted = item.transform.inverted().mapRect(QRectF(area));
    QRegion uncovered(area);
    for (const Shape& shape : item.drawing->shapes()) {
        if (!shape.bounds.intersects(wanted))
            continue;
        if (const QRect solid = solidPixels(shape, shape.transform * item.transform); solid.intersects(area)) {
            uncovered -= solid;
            if (uncovered.isEmpty())
                return true;
        }
    }
    return false;
}

/// Whether an outline spans so many pixels that it is cheaper to cut it to the patch first. The rasteriser walks every
/// row and column that an edge spans, whether they are painted or not, and a zoom makes outlines many screens wide.
bool isHuge(const QRectF& inPixels)
{
    constexpr qreal hugeExtent = 2048;
    return inPixels.width() > hugeExtent || inPixels.height() > hugeExtent;
}

/// The part of a polygon on one side of an upright line, at x = `limit`, or of a level one, at y = `limit`: the side
/// below the limit or above it. Points on the line where the polygon crosses it are added, so that it stays closed.
QPolygonF cutAt(const QPolygonF& polygon, Qt::Orientation line, qreal limit, bool below)
{
    const auto along = [line](QPointF point) { return line == Qt::Vertical ? point.x() : point.y(); };
    const auto keeps = [&](QPointF point) { return below ? along(point) <= limit : along(point) >= limit; };
    QPolygonF kept;
    for (qsizetype index = 0; index < polygon.size(); ++index) {
        const QPointF from = polygon[(index + polygon.size() - 1) % polygon.size()], to = polygon[index];
        if (keeps(from) != keeps(to))
            kept << from + (to - from) * ((limit - along(from)) / (along(to) - along(from)));
        if (keeps(to))
            kept << to;
    }
    return kept;
}

/// The part of a filled outline that lies in a rectangle, in pixels. Each closed part is cut on its own, which keeps
/// the winding of every point in the rectangle, and so the fill.
QPainterPath cutTo(const QPainterPath& path, const QTransform& toPixels, const QRectF& rect)
{
    QPainterPath cut;
    cut.setFillRule(path.fillRule());
    for (QPolygonF polygon : path.toSubpathPolygons(toPixels)) {
        polygon = cutAt(polygon, Qt::Vertical, rect.left(), false);
        polygon = cutAt(polygon, Qt::Vertical, rect.right(), true);
        polygon = cutAt(polygon, Qt::Horizontal, rect.top(), false);
        polygon = cutAt(polygon, Qt::Horizontal, rect.bottom(), true);
        if (polygon.size() >= 3)
            cut.addPolygon(polygon);
    }
    return cut;
}

/// A region's own rectangles are slivers wherever two changes share rows; these are boxes around each cluster.
std::vector<QRect> clustersOf(const QRegion& region)
{
    std::vector<QRect> clusters;
    for (QRect rect : region) {
        const auto absorb = [&rect](const QRect& other) {
            const bool touches = other.intersects(rect.adjusted(-1, -1, 1, 1));
            if (touches)
                rect |= other;
            return touches;
        };
        while (std::erase_if(clusters, absorb) > 0) {}
        clusters.push_back(rect);
    }
    return clusters.size() > mostRectangles ? std::vector{region.boundingRect()} : clusters;
}

} // namespace

Patch::Patch(QImage& image, QRect area) : painter_(&image), area_(area)
{
    painter_.setRenderHint(QPainter::Antialiasing);
}

void Patch::paint(std::span<const PaintItem> items)
{
    // Nothing under a wall, a card or the bar can be seen.
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [this](const PaintItem& item) { return hides(item, area_); });
    for (auto item = cover == items.rend() ? items.begin() : std::prev(cover.base()); item != items.end(); ++item) {
        if (item->bounds.intersects(area_))
            paint(*item);
    }
}

void Patch::paint(const PaintItem& item)
{
    painter_.setTransform(toPatch());
    if (item.crop)
        painter_.setClipPath(privateCopy(*item.crop));
    if (item.drawing && (item.alpha == 1 || item.drawing->shapes().size() == 1))
        paintShapes(item, item.alpha);
    else
        paintAsOne(item);
    if (item.crop)
        painter_.setClipping(false);
}

void Patch::paintAsOne(const PaintItem& item)
{
    painter_.setOpacity(item.alpha);
    if (!item.bitmap.isNull() || (item.masked && item.mask.empty())) {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        return painter_.drawImage(item.bounds, item.masked ? item.masked->image() : item.bitmap);
    }

    const QRect part = item.bounds & area_;
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (Patch inner(image, part); item.drawing) {
        inner.paintShapes(item, 1);
    } else {
        inner.paint(item.mask);
        inner.painter_.setTransform(inner.toPatch());
        inner.painter_.setOpacity(1);
        inner.painter_.setCompositionMode(QPainter::CompositionMode_SourceIn);
        inner.painter_.drawImage(part.topLeft(), item.masked->image(), part);
    }
    painter_.drawImage(part.topLeft(), image);
}

void Patch::paintShapes(const PaintItem& item, qreal alpha)
{
    const QTransform transform = item.transform * toPatch();
    const QRectF wanted = item.transform.inverted().mapRect(QRectF((item.bounds & area_).adjusted(-1, -1, 1, 1)));
    for (const Shape& shape : item.drawing->shapes()) {
        if (!shape.bounds.intersects(wanted))
            continue;
        painter_.setOpacity(shape.opacity * alpha);
        const QTransform toHere = shape.transform * transform;
        if (shape.pen.style() == Qt::NoPen && isHuge(transform.mapRect(shape.bounds))) {
            paintCut(shape, toHere);
            continue;
        }
        painter_.setTransform(toHere);
        painter_.setBrush(shape.brush);
        painter_.setPen(shape.pen);
        painter_.drawPath(privateCopy(shape.path));
    }
}

void Patch::paintCut(const Shape& shape, const QTransform& toHere)
{
    QBrush brush = shape.brush;
    brush.setTransform(brush.transform() * toHere);
    painter_.setTransform({});
    painter_.setBrush(brush);
    painter_.setPen(Qt::NoPen);
    painter_.drawPath(cutTo(shape.path, toHere, QRectF(QPointF(), area_.size()).adjusted(-2, -2, 2, 2)));
}

std::vector<QRect> bandsOf(const QRegion& region, int cores)
{
    std::vector<QRect> bands;
    for (const QRect& rect : clustersOf(region)) {
        const int count = std::clamp(rect.width() * rect.height() / pixelsPerBand, 1, cores * bandsPerCore);
        const int rows = (rect.height() + count - 1) / count;
        for (int top = rect.top(); top <= rect.bottom(); top += rows)
            bands.push_back(QRect(rect.left(), top, rect.width(), rows) & rect);
    }
    return bands;
}

} // namespace pindle
