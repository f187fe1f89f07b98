// A bitmap that is kept in step with a list of things to paint, by repainting only what has changed.
#pragma once

#include "display/drawing.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace pindle {

class Layer;

/// One thing to paint, in the pixels of its layer: a drawing, a bitmap, or another layer seen through a mask.
struct PaintItem {
    std::shared_ptr<const Drawing> drawing{};
    QImage bitmap{}; ///< Stretched over the bounds.
    /// Seen through the mask; with none, seen whole and stretched over the bounds, as a bitmap is. Its fingerprint does
    /// not change with its pixels, so whoever repaints it invalidates where they changed.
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
    /// For a change that the items do not show, such as new pixels in a masked layer.
    void invalidate(const QRegion& region);
    /// Paints all that has changed since the last time, or only what of it lies `within`, and gives that region.
    QRegion repaint(const QRegion& within);
    QRegion repaint() { return repaint(area()); }
    /// Whether a repaint has left something unpainted.
    bool isStale() const { return !stale_.isEmpty(); }
    /// Stretches another layer over this one in place of painting the items. All of it is stale afterwards.
    void standIn(const Layer& coarse);

    const std::vector<PaintItem>& items() const { return items_; }
    const QImage& image() const { return image_; }
    QRect area() const { return {origin_, image_.size()}; }

    /// Whether, while large changes go on over a part of the list that stays still, as when a panel slides over a
    /// room, that part is kept as a bitmap. It costs one more image of the layer's size for as long as it lasts.
    bool keepsStillPart = false;
    /// Lets go of the still part, as when nothing moves any more; but not of one under an open panel, which will
    /// slide away again.
    void dropStillPart();
    bool hasStillPart() const { return stillPart_.has_value(); }

    /// When valid, every pixel is painted in this colour at its own brightness, as a room is seen in the dark.
    QColor tone;

private:
    /// What an item paints, for comparing lists.
    struct Print {
        size_t fingerprint;
        QRect bounds;
    };
    /// The bottom of the list, painted on its own.
    struct StillPart {
        QImage image;
        std::vector<Print> prints;
        /// Where something changed that the prints do not show.
        QRegion outdated;
        int framesUnused = 0;
    };

    /// The region where those lack what these paint; with `isNew`, also which of these are missing from those.
    static QRegion differenceOf(std::span<const Print> these, std::span<const Print> those,
                                std::vector<bool>* isNew = nullptr);
    int pixels() const;
    bool isLarge(const QRegion& region) const;
    bool isLarge(const Print& print) const;
    /// Whether the still part still shows the start of the list, but for small changes; and that under a large item.
    bool stillPartHolds() const;
    bool stillPartIsUnderAPanel() const;
    /// Paints the region of an image of the layer's size in bands, side by side.
    template <class Paint> void inBands(QImage& image, const QRegion& region, const Paint& paint) const;
    /// Where the still part shows something else than the bottom of the list.
    QRegion outdatedIn(const StillPart& part) const;
    /// The still part that a repaint of the region can stand on, brought up to date. It is made from the picture on
    /// screen, which shows much of the bottom already.
    const StillPart* stillPartFor(const QRegion& region);

    QImage image_;
    QColor background_;
    QPoint origin_;
    std::vector<PaintItem> items_;
    std::vector<Print> prints_;
    QRegion stale_;
    /// What the image shows, unless it is stale: the list before the last change. And what was invalidated since.
    std::vector<Print> shown_;
    bool isCurrent_ = false;
    QRegion invalidated_;

    /// The first item to come or move that is large, as a panel sliding in; or the end of the list.
    size_t topStart_ = 0;
    std::optional<StillPart> stillPart_;
};

} // namespace pindle
