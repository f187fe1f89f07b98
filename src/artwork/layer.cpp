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

/// Every pixel in the colour at its own brightness. The pixels are premultiplied, and stay so: the brightness of each
/// is at most its alpha.
void toneDown(QImage& view, QColor colour)
{
    const int red = colour.red(), green = colour.green(), blue = colour.blue();
    for (int row = 0; row < view.height(); ++row) {
        auto* pixel = reinterpret_cast<QRgb*>(view.scanLine(row));
        for (QRgb* const end = pixel + view.width(); pixel != end; ++pixel) {
            constexpr int redWeight = 77, greenWeight = 150, blueWeight = 29; // Of 256.
            const int brightness =
                (qRed(*pixel) * redWeight + qGreen(*pixel) * greenWeight + qBlue(*pixel) * blueWeight) >> 8;
            *pixel = qRgba(brightness * red / 255, brightness * green / 255, brightness * blue / 255, qAlpha(*pixel));
        }
    }
}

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
    // A masked layer that only moves its mask, as a torch does, costs less to paint again than to stand on a still
    // part.
    topStart_ = prints.size();
    for (size_t index = 0; index < prints.size() && topStart_ == prints.size(); ++index) {
        if (isNew[index] && isLarge(prints[index]) && !items[index].masked)
            topStart_ = index;
    }
    items_ = std::move(items);
    if (isCurrent_)
        shown_ = std::move(prints_);
    else
        shown_.clear();
    prints_ = std::move(prints);
    isCurrent_ = false;
    // A still part that still shows the start of the list keeps its place under the top if it holds most of what
    // lies below, as a room does under a panel and a dimming that came a frame before it.
    if (stillPart_ && stillPartHolds() && 2 * stillPart_->prints.size() >= topStart_)
        topStart_ = std::min(topStart_, stillPart_->prints.size());
    stale_ += changed;
    return changed;
}

void Layer::invalidate(const QRegion& region)
{
    if (region.isEmpty())
        return;
    stale_ += region & area();
    invalidated_ += region & area();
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

bool Layer::isLarge(const Print& print) const
{
    return largeShare * 2 * print.bounds.width() * print.bounds.height() >= pixels();
}

bool Layer::stillPartHolds() const
{
    const size_t count = stillPart_->prints.size();
    if (count >= prints_.size())
        return false;
    const std::span<const Print> start(prints_.data(), count);
    return !isLarge(differenceOf(start, stillPart_->prints) + differenceOf(stillPart_->prints, start) +
                    stillPart_->outdated);
}

bool Layer::stillPartIsUnderAPanel() const
{
    return stillPartHolds() && std::any_of(prints_.begin() + qsizetype(stillPart_->prints.size()), prints_.end(),
                                           [this](const Print& print) { return isLarge(print); });
}

void Layer::dropStillPart()
{
    if (stillPart_ && !stillPartIsUnderAPanel())
        stillPart_.reset();
}

QRegion Layer::outdatedIn(const StillPart& part) const
{
    const std::span<const Print> bottom(prints_.data(), topStart_);
    return ((differenceOf(bottom, part.prints) + differenceOf(part.prints, bottom)) & area()) + part.outdated;
}

const Layer::StillPart* Layer::stillPartFor(const QRegion& region)
{
    if (!keepsStillPart)
        return nullptr;
    if (topStart_ == 0 || topStart_ == items_.size() || !isLarge(region)) {
        if (stillPart_ && !stillPartIsUnderAPanel() && ++stillPart_->framesUnused > framesAStillPartWaits)
            stillPart_.reset();
        return nullptr;
    }

    if (stillPart_ && isLarge(outdatedIn(*stillPart_)))
        stillPart_.reset();
    if (!stillPart_) {
        // A part is made as soon as the bottom has stood still for a frame, from the picture on screen. That is the
        // bottom already, but where the old top was or the bottom has changed since.
        const std::span<const Print> bottom(prints_.data(), topStart_);
        if (shown_.empty() || isLarge(differenceOf(bottom, shown_) + invalidated_))
            return nullptr;
        StillPart seed{.prints = std::move(shown_), .outdated = invalidated_};
        seed.image = QImage(image_.size(), image_.format());
        inBands(seed.image, area(), [this](QImage& view, QRect band) {
            QPainter painter(&view);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(), image_, band.translated(-origin_));
        });
        stillPart_ = std::move(seed);
    }

    // Small changes under the top, such as rain at a window, are painted into the still part as well.
    const std::span<const PaintItem> bottomItems(items_.data(), topStart_);
    inBands(stillPart_->image, outdatedIn(*stillPart_), [&](QImage& view, QRect band) {
        view.fill(background_);
        Patch(view, band).paint(bottomItems);
    });
    stillPart_->prints.assign(prints_.begin(), prints_.begin() + qsizetype(topStart_));
    stillPart_->outdated = {};
    stillPart_->framesUnused = 0;
    return &*stillPart_;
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

QRegion Layer::repaint(const QRegion& within)
{
    QRegion now = stale_ & within;
    if (const StillPart* still = stillPartFor(now)) {
        const std::span<const PaintItem> top(items_.begin() + qsizetype(topStart_), items_.end());
        inBands(image_, now, [&](QImage& view, QRect band) {
            QPainter(&view).drawImage(QPoint(), still->image, band.translated(-origin_));
            Patch(view, band).paint(top);
            if (tone.isValid())
                toneDown(view, tone);
        });
    } else {
        inBands(image_, now, [this](QImage& view, QRect band) {
            view.fill(background_);
            Patch(view, band).paint(items_);
            if (tone.isValid())
                toneDown(view, tone);
        });
    }
    stale_ -= now;
    if (stale_.isEmpty()) {
        isCurrent_ = true;
        invalidated_ = {};
    }
    return now;
}

void Layer::standIn(const Layer& coarse)
{
    stale_ = area();
    isCurrent_ = false;
    inBands(image_, stale_, [&](QImage& view, QRect band) {
        QPainter painter(&view);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area().translated(-band.topLeft()), coarse.image());
    });
}

} // namespace pindle
