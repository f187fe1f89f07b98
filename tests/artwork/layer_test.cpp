// A layer that keeps its still part paints what a fresh layer would, and keeps the part while something moves above.
#include "artwork/layer.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

namespace pindle {
namespace {

constexpr QSize size(320, 180);

std::shared_ptr<const Drawing> box(QRectF rect, QColor colour)
{
    QPainterPath path;
    path.addEllipse(rect);
    return std::make_shared<Drawing>(Shape{.path = path, .brush = colour});
}

PaintItem itemOf(std::shared_ptr<const Drawing> drawing, QPointF at = {})
{
    const QTransform transform = QTransform::fromTranslate(at.x(), at.y());
    const QRect bounds = transform.mapRect(drawing->bounds()).toAlignedRect().adjusted(-1, -1, 1, 1);
    return {.drawing = std::move(drawing), .transform = transform, .bounds = bounds & QRect({}, size)};
}

/// A room of a wall, a lamp that is seen through a round mask and may be lit, and a card that moves above them.
class AStillPart : public testing::Test {
protected:
    std::vector<PaintItem> frame(std::optional<QPointF> card, QColor lamp)
    {
        lampLayer->replaceItems({itemOf(box({0, 0, 320, 180}, lamp))});
        const QRegion lampChanged = lampLayer->repaint();
        PaintItem seen{.masked = lampLayer, .mask = {itemOf(lampShade)}};
        seen.bounds = seen.mask.front().bounds;
        layer.invalidate(lampChanged & seen.bounds);

        std::vector<PaintItem> items{itemOf(wall), std::move(seen), itemOf(badge, {20, 100})};
        if (card)
            items.insert(items.begin() + 2, itemOf(cardDrawing, *card));
        return items;
    }

    void expectLikeAFreshLayer(const std::vector<PaintItem>& items, const std::string& when)
    {
        Layer fresh(size, Qt::black);
        fresh.replaceItems(items);
        fresh.repaint();
        layer.replaceItems(items);
        layer.repaint();
        EXPECT_EQ(differingPixels(layer.image(), fresh.image()), 0) << when;
    }

    std::shared_ptr<const Drawing> wall = box({-100, -100, 520, 380}, QColor(40, 60, 90));
    std::shared_ptr<const Drawing> cardDrawing = box({0, 0, 200, 150}, QColor(200, 130, 60));
    std::shared_ptr<const Drawing> lampShade = box({20, 20, 60, 60}, Qt::white);
    std::shared_ptr<const Drawing> badge = box({0, 0, 30, 30}, Qt::yellow);
    std::shared_ptr<Layer> lampLayer = std::make_shared<Layer>(size, Qt::transparent);
    Layer layer{size, Qt::black};
};

TEST_F(AStillPart, IsMadeOnTheFirstLargeChangeAndFollowsTheRoomBelow)
{
    layer.keepsStillPart = true;
    expectLikeAFreshLayer(frame({}, Qt::darkGray), "the room alone");
    EXPECT_FALSE(layer.hasStillPart());

    // The lamp is lit in the very frame in which the card comes: the part is made from the screen, lamp and all.
    expectLikeAFreshLayer(frame(QPointF(100, 10), Qt::white), "the card comes");
    EXPECT_TRUE(layer.hasStillPart());
    for (int step = 1; step <= 6; ++step) {
        // As a slow animation does, the card moves only every other frame, and after the third step it pauses a
        // while. The part is kept while the card stands over it.
        const QColor lamp = step == 3 ? Qt::red : Qt::white;
        expectLikeAFreshLayer(frame(QPointF(100 - 10.0 * step, 10), lamp), "step " + std::to_string(step));
        for (int still = 0; still < (step == 3 ? 8 : 1); ++still)
            expectLikeAFreshLayer(frame(QPointF(100 - 10.0 * step, 10), lamp), "a still frame");
        EXPECT_TRUE(layer.hasStillPart()) << step;
    }

    for (int frameAtRest = 0; frameAtRest < 6; ++frameAtRest)
        expectLikeAFreshLayer(frame({}, QColor(0, 100 + 20 * frameAtRest, 0)),
                              "the card has gone and the lamp changes");
    EXPECT_FALSE(layer.hasStillPart()) << "it is let go once it stands unused";
}

/// A panel dims the room a frame before it slides in, and slides out after the dimming has gone.
TEST_F(AStillPart, StaysUnderAnOpenPanelAndServesItsWayOut)
{
    layer.keepsStillPart = true;
    const auto dimming = std::make_shared<Drawing>(Shape{.path =
                                                             [] {
                                                                 QPainterPath whole;
                                                                 whole.addRect(0, 0, 320, 180);
                                                                 return whole;
                                                             }(),
                                                         .brush = QColor(0, 0, 0, 120)});
    const auto withPanel = [&](bool dimmed, std::optional<QPointF> card) {
        std::vector<PaintItem> items = frame(card, Qt::darkGray);
        if (dimmed)
            items.insert(items.begin() + 2, itemOf(dimming));
        return items;
    };
    expectLikeAFreshLayer(withPanel(false, {}), "the room alone");
    expectLikeAFreshLayer(withPanel(true, {}), "dimmed");
    for (int step = 0; step < 4; ++step)
        expectLikeAFreshLayer(withPanel(true, QPointF(200 - 30.0 * step, 10)), "sliding in " + std::to_string(step));
    layer.dropStillPart();
    EXPECT_TRUE(layer.hasStillPart()) << "the panel will slide out again";

    for (int step = 0; step < 4; ++step)
        expectLikeAFreshLayer(withPanel(false, QPointF(110 + 30.0 * step, 10)), "sliding out " + std::to_string(step));
    expectLikeAFreshLayer(withPanel(false, {}), "gone");
    layer.dropStillPart();
    EXPECT_FALSE(layer.hasStillPart());
}

} // namespace
} // namespace pindle
