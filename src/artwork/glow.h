// The halo of a glowing clip.
#pragma once

#include "display/clip.h"

#include <QImage>

namespace pindle {

/// How far the halo reaches beyond the clip, in pixels, at so many pixels to a stage unit.
int glowReach(const Glow& glow, qreal scale);
/// The halo of a picture that has that much empty margin, to be painted under it.
QImage haloOf(const QImage& picture, const Glow& glow, qreal scale);

} // namespace pindle
