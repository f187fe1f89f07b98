// A shape many screens wide is cut to each band before it is painted, and looks as if it were painted whole.
#include "artwork/layer.h"
#include "support/pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

namespace pindle {
namespace {

TEST(AHugeShape, LooksAsIfPaintedWhole)
{
    // A ring with a hole, filled with a gradient across its rim, of which only a bit of the rim is seen.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(), 5000, 5000);
    ring.addEllipse(QPointF(), 4900, 4900);
    QLinearGradient acrossTheRim(-5000, 0, -4900, 0);
    acrossTheRim.setColorAt(0, Qt::red);
    acrossTheRim.setColorAt(1, Qt::blue);
    const Shape shape{.path = ring, .brush = acrossTheRim, .transform = QTransform::fromScale(1, 1.5), .opacity = 0.8};
    const QTransform placed = QTransform::fromTranslate(5100, 150);

    const QSize size(400, 300);
    Layer layer(size, Qt::black);
    const auto drawing = std::make_shared<Drawing>(shape);
    const QRect bounds = placed.mapRect(drawing->bounds()).toAlignedRect() & QRect({}, size); // As the painter does.
    layer.replaceItems({{.drawing = drawing, .transform = placed, .bounds = bounds}});
    layer.repaint();

    QImage whole(size, QImage::Format_RGB32);
    whole.fill(Qt::black);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(shape.transform * placed);
    painter.setOpacity(shape.opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shape.brush);
    painter.drawPath(shape.path);
    painter.end();

    QImage black(size, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_GT(differingPixels(whole, black), 1000) << "the rim is in sight";
    EXPECT_EQ(differingPixels(layer.image(), whole), 0);
}

} // namespace
} // namespace pindle
