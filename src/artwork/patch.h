// Painting one part of a layer, in a thread of its own, leaving out what opaque rectangles hide.
#pragma once

#include "artwork/layer.h"

#include <QPainter>

#include <span>
#include <vector>

namespace pindle {

/// A painter for one part of a layer. Items are handed over in the layer's coordinates.
class Patch {
public:
    Patch(QImage& image, QRect area);

    /// Paints the items that can be seen in the area, in order.
    void paint(std::span<const PaintItem> items);

private:
    QTransform toPatch() const { return QTransform::fromTranslate(-area_.x(), -area_.y()); }
    void paint(const PaintItem& item);
    /// Through a bitmap, so that a faded drawing's shapes do not show through each other.
    void paintAsOne(const PaintItem& item);
    void paintShapes(const PaintItem& item, qreal alpha);
    /// Fills the part of a huge shape that lies in the patch, given the shape's transform to the patch's pixels.
    void paintCut(const Shape& shape, const QTransform& toHere);

    QPainter painter_;
    QRect area_;
};

/// The region cut into boxes around its clusters, and those into bands to be painted side by side on so many cores.
std::vector<QRect> bandsOf(const QRegion& region, int cores);

} // namespace pindle
