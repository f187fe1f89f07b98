// A bitmap that is kept in step with a list of things to paint, by repainting only what has changed.
#pragma once

#include "display/drawing.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <optional>
#include <vector>

namespace pindle {

class Layer;

/// One thing to paint, in the pixels of its layer: a drawing, a bitmap, or another layer seen through a mask.
struct PaintItem {
    std::shared_ptr<const Drawing> drawing{};
    QImage bitmap{}; ///< Stretched over the bounds.
    std::shared_ptr<const Layer> masked{};
    std::vector<PaintItem> mask{};

    QTransform transform{};
    qreal alpha = 1;
    std::optional<QPainterPath> crop{};
    QRect bounds{};

    /// Equal for items that paint the same.
    size_t fingerprint() const;
};

class Layer {
public:
    /// `origin` is where the top left pixel lies among the items' coordinates.
    Layer(QSize size, QColor background, QPoint origin = {});

    /// Takes the new list and gives the region in which it differs from the old one. Paints nothing yet.
    QRegion replaceItems(std::vector<PaintItem> items);
    void invalidate(const QRegion& region) { stale_ += region & area(); }
    /// Paints all that has changed since the last time, and gives that region.
    QRegion repaint();
    /// Stretches another layer over this one in place of painting the items. All of it is stale afterwards.
    void standIn(const Layer& coarse);

    const std::vector<PaintItem>& items() const { return items_; }
    const QImage& image() const { return image_; }
    QRect area() const { return {origin_, image_.size()}; }

private:
    template <class Paint> void inBands(const QRegion& region, const Paint& paint);

    QImage image_;
    QColor background_;
    QPoint origin_;
    std::vector<PaintItem> items_;
    QRegion stale_;
};

} // namespace pindle
