// A paint device that keeps what is painted on it as shapes.
#pragma once

#include "display/drawing.h"

#include <QPaintDevice>
#include <QPaintEngine>

namespace pindle {

/// Shapes can be hit-tested, skipped when out of view and painted from several threads; an SVG renderer's nodes cannot.
class ShapeRecorder : public QPaintDevice, private QPaintEngine {
public:
    ShapeRecorder() : QPaintEngine(AllFeatures) {}

    std::vector<Shape> takeShapes() { return std::move(shapes_); }

    QPaintEngine* paintEngine() const override { return const_cast<ShapeRecorder*>(this); }

private:
    int metric(PaintDeviceMetric metric) const override;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Every other primitive, text included, falls back on these two.
    void drawPath(const QPainterPath& path) override;
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;

    void record(const QPainterPath& path, const QBrush& brush);

    std::vector<Shape> shapes_;
};

} // namespace pindle
