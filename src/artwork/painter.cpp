#include "artwork/painter.h"

#include "artwork/glow.h"
#include "artwork/text_layout.h"

#include <algorithm>

namespace pindle {
namespace {

constexpr qreal coarseScale = 0.5;
/// A room in the dark is seen at this many pixels to the stage's, whatever the screen: its shapes can be made out, but
/// nothing written on them can be read.
constexpr qreal darkPixelsPerStagePixel = 0.25;
/// A whole sharp picture costs more than a frame's time on most screens, so it is spread over as many frames.
constexpr int sharpPartsAfterAZoom = 3;

QRect pixelsAround(const QRectF& rect, const QRect& within)
{
    return (rect.adjusted(-1, -1, 1, 1) & QRectF(within)).toAlignedRect();
}

bool coversMostOf(const QRegion& region, const QRect& area)
{
    const QRect box = region.boundingRect();
    return 2 * box.width() * box.height() > area.width() * area.height();
}

QRect shrunk(const QRect& rect, qreal scale = coarseScale)
{
    return QTransform::fromScale(scale, scale).mapRect(QRectF(rect)).toAlignedRect();
}

QRegion shrunk(const QRegion& region)
{
    QRegion result;
    for (const QRect& rect : region)
        result += shrunk(rect);
    return result;
}

/// The pixels of a picture at `scale` times the resolution that a change in the region of this one alters, once it is
/// stretched smoothly to that size.
QRegion grown(const QRegion& region, qreal scale)
{
    QRegion result;
    for (const QRect& rect : region)
        result += shrunk(rect.adjusted(-1, -1, 1, 1), scale);
    return result;
}

/// The items for a layer of lower resolution: the drawings, and what is seen through masks if it is coarse already.
/// Halos are left out.
std::vector<PaintItem> coarsened(const std::vector<PaintItem>& items, qreal scale = coarseScale)
{
    const QTransform shrink = QTransform::fromScale(scale, scale);
    std::vector<PaintItem> result;
    for (PaintItem item : items) {
        if (!item.drawing && !item.masked)
            continue;
        item.transform *= shrink;
        item.bounds = shrunk(item.bounds, scale);
        if (item.crop)
            item.crop = shrink.map(*item.crop);
        item.mask = coarsened(item.mask, scale);
        result.push_back(std::move(item));
    }
    return result;
}

} // namespace

Painter::Painter(QSize size, QRectF view)
    : toPixels_(QTransform::fromScale(size.width() / view.width(), size.height() / view.height())
                    .translate(-view.x(), -view.y())),
      screen_(size, Qt::black)
{
    screen_.keepsStillPart = true;
}

QRegion Painter::paint(const Clip& root, bool zooming)
{
    zooming_ = zooming;
    std::vector<PaintItem> items;
    addClip(items, root, {.transform = toPixels_, .visible = screen_.area()});
    const QRegion changed = screen_.replaceItems(std::move(items));
    texts_.endFrame();
    halos_.endFrame();
    maskedLayers_.endFrame();
    std::erase_if(darkCopies_, [](const auto& kept) { return kept.second.clip.expired(); });

    // What is seen through a mask is painted coarse all through a zoom.
    const auto isMasked = [](const PaintItem& item) { return item.masked != nullptr; };
    if (!zooming || !(coversMostOf(changed, screen_.area()) || std::ranges::any_of(screen_.items(), isMasked))) {
        // Each frame after a zoom makes a band of rows sharp, and any change above it.
        QRect within = screen_.area();
        if (sharpPartsLeft_ > 0) {
            const int partsDone = sharpPartsAfterAZoom - --sharpPartsLeft_;
            within.setHeight(within.height() * partsDone / sharpPartsAfterAZoom);
        }
        return screen_.repaint(within);
    }
    sharpPartsLeft_ = sharpPartsAfterAZoom;
    if (!coarse_)
        coarse_.emplace(coarseSize(), Qt::black);
    coarse_->replaceItems(coarsened(screen_.items()));
    coarse_->invalidate(std::exchange(coarseMaskedChanges_, {}));
    coarse_->repaint();
    screen_.standIn(*coarse_);
    return screen_.area();
}

QSize Painter::coarseSize() const
{
    return screen_.image().size() * coarseScale;
}

void Painter::addClip(std::vector<PaintItem>& items, const Clip& clip, Context context)
{
    if (!clip.isVisible() || clip.isMask() || clip.geometry.alpha <= 0)
        return;
    context.transform = clip.geometry.transform() * context.transform;
    context.alpha *= clip.geometry.alpha;
    if (clip.symbol().crop) {
        const QPainterPath crop = context.transform.map(*clip.symbol().crop);
        context.visible = pixelsAround(crop.boundingRect(), context.visible);
        if (context.visible.isEmpty())
            return;
        context.crop = context.crop ? *context.crop & crop : crop;
    }

    if (clip.mask())
        addMasked(items, clip, context);
    else if (clip.glow)
        addGlowing(items, clip, context);
    else
        addContents(items, clip, context);
}

void Painter::addContents(std::vector<PaintItem>& items, const Clip& clip, const Context& context)
{
    std::optional<Context> lit;
    for (const Clip::Content& content : clip.contents()) {
        const bool givesLight = content.placement && content.placement->givesLight;
        if (givesLight && context.seen == Seen::unlit)
            continue;
        if (givesLight && !lit) {
            lit = context;
            lit->seen = Seen::all;
        }
        const Context& here = givesLight ? *lit : context;
        if (content.clip)
            addClip(items, *content.clip, here);
        else if (here.seen == Seen::lights)
            continue;
        else if (!content.placement->isArea)
            addDrawing(items, content.placement->drawing, content.pose, here);
        else if (showsAreas)
            addArea(items, *content.placement->drawing, content.pose, here);
    }
    if (context.seen == Seen::lights)
        return;
    if (const auto& field = clip.symbol().textField) {
        const auto setText = [&] {
            return std::make_shared<Drawing>(
                Shape{.path = layOutText(*field, clip.text()).outline, .brush = field->colour, .transform = {}});
        };
        addDrawing(items, texts_.get({&*field, clip.text()}, setText), {}, context);
    }
    if (clip.line())
        addDrawing(items, clip.line(), {}, context);
}

/// The clip is kept as a bitmap, so that moving its mask paints little of it again.
void Painter::addMasked(std::vector<PaintItem>& items, const Clip& clip, const Context& context)
{
    if (clip.symbol().night.isValid())
        addInTheDark(items, clip, context);
    PaintItem item{.alpha = context.alpha, .crop = context.crop};
    addContents(item.mask, *clip.mask(), {.transform = clip.mask()->toStage() * toPixels_, .visible = context.visible});
    for (const PaintItem& part : item.mask)
        item.bounds |= part.bounds;

    std::vector<PaintItem> contents;
    addContents(contents, clip, {.transform = context.transform, .visible = screen_.area()});
    const QSize size = zooming_ ? coarseSize() : screen_.area().size();
    const auto layer =
        maskedLayers_.get({&clip, zooming_}, [&] { return std::make_shared<Layer>(size, Qt::transparent); });
    layer->replaceItems(zooming_ ? coarsened(contents) : std::move(contents));
    // Only what the mask lets through is painted; the rest waits until the mask moves over it.
    if (zooming_)
        coarseMaskedChanges_ += layer->repaint(shrunk(item.bounds));
    else
        screen_.invalidate(layer->repaint(item.bounds));
    item.masked = layer;
    items.push_back(std::move(item));
}

/// Beneath a masked clip, all of it as it is seen in the dark, and over that whatever in it gives light. Being the
/// clip itself, the dark shows every change in it; being coarse, it costs little to keep up.
void Painter::addInTheDark(std::vector<PaintItem>& items, const Clip& clip, const Context& context)
{
    std::vector<PaintItem> unlit;
    addContents(unlit, clip, {.transform = context.transform, .visible = screen_.area(), .seen = Seen::unlit});
    const qreal darkScale = std::min(darkPixelsPerStagePixel / toPixels_.m11(), 1.0);
    DarkCopy& copy = darkCopies_[{&clip, zooming_}];
    if (copy.clip.lock().get() != &clip)
        copy = {clip.weak_from_this(), std::make_shared<Layer>(screen_.area().size() * darkScale, Qt::transparent)};
    Layer* const layer = copy.layer.get();
    layer->tone = clip.symbol().night;
    layer->replaceItems(coarsened(unlit, darkScale));
    const QRegion changed = grown(layer->repaint(), 1 / darkScale);
    if (zooming_)
        coarseMaskedChanges_ += shrunk(changed);
    else
        screen_.invalidate(changed);
    items.push_back({.masked = copy.layer, .alpha = context.alpha, .crop = context.crop, .bounds = screen_.area()});

    Context lights = context;
    lights.seen = Seen::lights;
    addContents(items, clip, lights);
}

void Painter::addGlowing(std::vector<PaintItem>& items, const Clip& clip, const Context& context)
{
    std::vector<PaintItem> contents;
    addContents(contents, clip, context);
    const Glow& glow = *clip.glow;
    size_t key = qHashMulti(0, glow.colour.rgba(), glow.blur, glow.strength, glow.quality);
    QRect bounds;
    for (const PaintItem& item : contents) {
        key = qHashMulti(key, item.fingerprint());
        bounds |= item.bounds;
    }
    if (bounds.isEmpty())
        return;

    // A halo is a blur, so nothing is lost by making it at half the resolution.
    const qreal scale = toPixels_.m11() * coarseScale;
    const int reach = glowReach(glow, scale);
    const QRect coarseBounds = shrunk(bounds).adjusted(-reach, -reach, reach, reach);
    const auto makeHalo = [&] {
        Layer picture(coarseBounds.size(), Qt::transparent, coarseBounds.topLeft());
        picture.replaceItems(coarsened(contents));
        picture.repaint();
        return haloOf(picture.image(), glow, scale);
    };
    items.push_back({.bitmap = halos_.get(key, makeHalo),
                     .crop = context.crop,
                     .bounds = {coarseBounds.topLeft() / coarseScale, coarseBounds.size() / coarseScale}});
    std::ranges::move(contents, std::back_inserter(items));
}

void Painter::addArea(std::vector<PaintItem>& items, const Drawing& area, const Pose& pose, const Context& context)
{
    for (Shape shape : area.shapes()) {
        shape.brush = QColor(0, 255, 200, 70);
        shape.pen = QPen(QColor(255, 0, 200), 0);
        addDrawing(items, std::make_shared<Drawing>(std::move(shape)), pose, context);
    }
}

void Painter::addDrawing(std::vector<PaintItem>& items, std::shared_ptr<const Drawing> drawing, const Pose& pose,
                         const Context& context)
{
    const QTransform transform = pose.transform * context.transform;
    const qreal alpha = std::min(pose.alpha * context.alpha, 1.0);
    if (alpha <= 0 || !transform.isInvertible() || drawing->bounds().isNull())
        return;
    const QRect bounds = pixelsAround(transform.mapRect(drawing->bounds()), context.visible);
    if (!bounds.isEmpty()) {
        items.push_back({.drawing = std::move(drawing),
                         .transform = transform,
                         .alpha = alpha,
                         .crop = context.crop,
                         .bounds = bounds});
    }
}

} // namespace pindle
