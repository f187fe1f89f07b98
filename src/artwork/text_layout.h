// Sets a text field's text: shaped, in its script's direction, wrapped and shrunk to fit the box.
#pragma once

#include "display/symbol.h"

namespace pindle {

struct TextLayout {
    QPainterPath outline; ///< In the field's coordinates.
    qreal size = 0;       ///< The font size at which it was set.
    bool fits = true;     ///< False if even the smallest size overflows, or had to break a word.
    bool hasAllGlyphs = true;
};

TextLayout layOutText(const TextField& field, const QString& text);

} // namespace pindle
