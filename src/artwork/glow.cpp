/*
 * Makes a halo from a picture's alpha alone: box blurs spread it, the strength scales it and the
 * glow's colour fills it. glowReach() and haloOf() take their radius from the same function, so
 * the margin and the blur agree.
 */
#include "artwork/glow.h"

#include <algorithm>
#include <cmath>

namespace pindle {
namespace {

int radiusOf(const Glow& glow, qreal scale)
{
    // A box of 2 * radius + 1 pixels comes close to the blur's width: blur 9 at scale 1 gives
    // radius 4.
    return std::max(1, int(std::lround((glow.blur * scale - 1) / 2)));
}

/// Box-blurs each row and writes it as a column, so two calls blur both ways.
std::vector<float> blurAndTurn(const std::vector<float>& values, int width, int height, int radius)
{
    std::vector<float> turned(values.size());
    const float share = 1 / float(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = &values[size_t(y) * size_t(width)];
        float sum = 0;
        // Starting at -radius fills the sum before the first pixel is written; pixels past either
        // end count as 0.
        for (int x = -radius; x < width; ++x) {
            sum += (x + radius < width ? row[x + radius] : 0) - (x > radius ? row[x - radius - 1] : 0);
            if (x >= 0)
                turned[size_t(x) * size_t(height) + size_t(y)] = sum * share;
        }
    }
    return turned;
}

} // namespace

int glowReach(const Glow& glow, qreal scale)
{
    return radiusOf(glow, scale) * glow.quality;
}

QImage haloOf(const QImage& picture, const Glow& glow, qreal scale)
{
    const int width = picture.width();
    const int height = picture.height();
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    std::vector<float> cover(size_t(width) * size_t(height));
    std::transform(pixels, pixels + cover.size(), cover.begin(), [](QRgb pixel) { return qAlpha(pixel); });

    const int radius = radiusOf(glow, scale);
    // The inner call's result lies on its side, so the outer one takes height as its width.
    for (int pass = 0; pass < glow.quality; ++pass)
        cover = blurAndTurn(blurAndTurn(cover, width, height, radius), height, width, radius);

    QImage halo(picture.size(), QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(cover, reinterpret_cast<QRgb*>(halo.bits()), [&, rgb = glow.colour.rgba()](float alpha) {
        // Clamped before the colour's alpha is applied: 200 at strength 2 becomes 255, then 128
        // under an alpha of 128.
        const int strengthened = std::clamp(int(alpha * glow.strength), 0, 255) * qAlpha(rgb) / 255;
        return qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), strengthened));
    });
    return halo;
}

} // namespace pindle
