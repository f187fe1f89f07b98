#include "artwork/layer.h"

#include "artwork/patch.h"

#include <QHash>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace pindle {
namespace {

/// A change over a quarter of a layer or more is large enough to stand on a still part, and an item half that size
/// that comes or moves begins the top of the list.
constexpr int largeShare = 4;
/// A still part that goes unused for this many repaints is let go.
constexpr int framesAStillPartWaits = 4;

} // namespace

size_t PaintItem::fingerprint() const
{
    size_t hash = qHashMulti(0, drawing.get(), bitmap.cacheKey(), masked.get(), transform, alpha, bounds.left(),
                             bounds.top(), bounds.right(), bounds.bottom());
    for (const PaintItem& item : mask)
        hash = qHashMulti(hash, item.fingerprint());
    return hash;
}

Layer::Layer(QSize size, QColor background, QPoint origin)
    : image_(size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
      background_(background), origin_(origin), stale_(area())
{
}

QRegion Layer::replaceItems(std::vector<PaintItem> items)
{
    std::vector<Print> prints;
    prints.reserve(items.size());
    for (const PaintItem& item : items)
        prints.push_back({item.fingerprint(), item.bounds});

    // Clips never change places in the painting order, so it is enough to see which items came and which went.
    std::vector<bool> isNew;
    QRegion changed = (differenceOf(prints, prints_, &isNew) + differenceOf(prints_, prints)) & area();
    const auto isLargeItem = [this](const Print& print) {
        return largeShare * 2 * print.bounds.width() * print.bounds.height() >= pixels();
    };
    // A masked layer that only moves its mask, as a torch does, costs less to paint again than to stand on a still
    // part.
    topStart_ = prints.size();
    for (size_t index = 0; index < prints.size() && topStart_ == prints.size(); ++index) {
        if (isNew[index] && isLargeItem(prints[index]) && !items[index].masked)
            topStart_ = index;
    }
    items_ = std::move(items);
    prints_ = std::move(prints);
    stale_ += changed;
    return changed;
}

void Layer::invalidate(const QRegion& region)
{
    if (region.isEmpty())
        return;
    stale_ += region & area();
    // Fingerprints cannot show such a change, so the still part is painted again there as well.
    if (stillPart_)
        stillPart_->outdated += region & area();
}

QRegion Layer::differenceOf(std::span<const Print> these, std::span<const Print> those, std::vector<bool>* isNew)
{
    QHash<size_t, int> present;
    for (const Print& print : those)
        ++present[print.fingerprint];
    QRegion missing;
    if (isNew)
        isNew->assign(these.size(), false);
    for (size_t index = 0; index < these.size(); ++index) {
        if (--present[these[index].fingerprint] < 0) {
            missing += these[index].bounds;
            if (isNew)
                (*isNew)[index] = true;
        }
    }
    return missing;
}

int Layer::pixels() const
{
    return image_.width() * image_.height();
}

bool Layer::isLarge(const QRegion& region) const
{
    int count = 0;
    for (const QRect& rect : region)
        count += rect.width() * rect.height();
    return largeShare * count >= pixels();
}

const Layer::StillPart* Layer::stillPartFor(const QRegion& region)
{
    if (!keepsStillPart)
        return nullptr;
    if (topStart_ == 0 || topStart_ == items_.size() || !isLarge(region)) {
        lastBottom_.clear();
        if (stillPart_ && ++stillPart_->framesUnused > framesAStillPartWaits)
            stillPart_.reset();
        return nullptr;
    }

    const std::span<const Print> bottom(prints_.data(), topStart_);
    const std::span<const PaintItem> bottomItems(items_.data(), topStart_);
    const auto paintBottom = [&](QImage& image, const QRegion& where) {
        inBands(image, where, [&](QImage& view, QRect band) {
            view.fill(background_);
            Patch(view, band).paint(bottomItems);
        });
    };
    if (stillPart_) {
        // Small changes under the top, such as rain at a window, are painted into the still part as well.
        const QRegion outdated =
            ((differenceOf(bottom, stillPart_->prints) + differenceOf(stillPart_->prints, bottom)) & area()) +
            std::exchange(stillPart_->outdated, {});
        if (!isLarge(outdated)) {
            paintBottom(stillPart_->image, outdated);
            stillPart_->prints.assign(bottom.begin(), bottom.end());
            stillPart_->framesUnused = 0;
            return &*stillPart_;
        }
        stillPart_.reset();
    }

    // A part is made on the second large change in a row over much the same bottom: an animation is going on above it.
    const bool wasStill =
        !lastBottom_.empty() && !isLarge(differenceOf(bottom, lastBottom_) + differenceOf(lastBottom_, bottom));
    lastBottom_.assign(bottom.begin(), bottom.end());
    if (!wasStill)
        return nullptr;
    StillPart& part = stillPart_.emplace(StillPart{.image = QImage(image_.size(), image_.format())});
    paintBottom(part.image, area());
    part.prints = lastBottom_;
    return &part;
}

template <class Paint> void Layer::inBands(QImage& image, const QRegion& region, const Paint& paint) const
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const std::vector<QRect> bands = bandsOf(region, pool.maxThreadCount());
    uchar* const pixels = image.bits();
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < bands.size(); index = next++) {
            const QRect band = bands[index];
            const QPoint corner = band.topLeft() - origin_;
            QImage view(pixels + corner.y() * image.bytesPerLine() + corner.x() * qsizetype(sizeof(QRgb)), band.width(),
                        band.height(), image.bytesPerLine(), image.format());
            paint(view, band);
        }
    };
    if (bands.size() <= 1)
        return work();

    // The caller only waits: Qt spreads a large fill made outside its pool over that same pool, which is busy.
    const int workers = std::min(int(bands.size()), pool.maxThreadCount());
    QSemaphore done;
    for (int worker = 0; worker < workers; ++worker) {
        pool.start([&] {
            work();
            done.release();
        });
    }
    done.acquire(workers);
}

QRegion Layer::repaint()
{
    if (const StillPart* still = stillPartFor(stale_)) {
        const std::span<const PaintItem> top(items_.begin() + qsizetype(topStart_), items_.end());
        inBands(image_, stale_, [&](QImage& view, QRect band) {
            QPainter(&view).drawImage(QPoint(), still->image, band.translated(-origin_));
            Patch(view, band).paint(top);
        });
    } else {
        inBands(image_, stale_, [this](QImage& view, QRect band) {
            view.fill(background_);
            Patch(view, band).paint(items_);
        });
    }
    return std::exchange(stale_, {});
}

void Layer::standIn(const Layer& coarse)
{
    stale_ = area();
    inBands(image_, stale_, [&](QImage& view, QRect band) {
        QPainter painter(&view);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area().translated(-band.topLeft()), coarse.image());
    });
}

} // namespace pindle
