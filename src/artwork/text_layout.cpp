/*
 * Turns a field's text into one outline in the field's coordinates, at the largest size tried that
 * fits the box. Each attempt lays the text out anew at one fixed pixel size, in a width scaled to
 * match, and then scales the glyph outlines back. If no attempt fits with breaks between words
 * only, a last one may break words and is clipped to the box.
 */
#include "artwork/text_layout.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace pindle {
namespace {

/// Text is set at one size and scaled as outlines, so it keeps its proportions at any zoom.
constexpr int settingSize = 64;
constexpr qreal lineHeight = 1.25;
constexpr qreal baseline = 0.98; ///< From the top of a line, in font sizes: centres capitals in the line.
constexpr qreal smallestShare = 0.4;
constexpr qreal shrinkStep = 0.94;

TextLayout setAtSize(const TextField& field, const QString& text, qreal size, QTextOption::WrapMode wrapping)
{
    QFont font(field.family);
    font.setPixelSize(settingSize);
    font.setBold(field.bold);
    font.setItalic(field.italic);
    font.setHintingPreference(QFont::PreferNoHinting);

    // Absolute, so that a left-aligned field stays on the left even when its text runs right to
    // left.
    QTextOption option(field.alignment | Qt::AlignAbsolute);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(wrapping);
    option.setUseDesignMetrics(true);

    const qreal scale = size / settingSize;
    const qreal width = field.box.width() / scale;
    TextLayout result{.outline = {}, .size = size};
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // By the baseline, because the fallback fonts of some scripts claim very tall lines.
        line.setPosition({0, (line.lineNumber() * lineHeight + baseline) * settingSize - line.ascent()});
        result.fits &= line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    const qreal height = layout.lineCount() * lineHeight * size;
    // The spacing below the last line may overhang: one line at size 20 is 25 high but needs a box
    // of only 20.
    result.fits &= height - (lineHeight - 1) * size <= field.box.height();

    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        // Glyph 0 is what a font gives for a character that it lacks.
        result.hasAllGlyphs &= !glyphs.contains(0);
        for (qsizetype index = 0; index < glyphs.size(); ++index)
            result.outline.addPath(run.rawFont().pathForGlyph(glyphs[index]).translated(positions[index]));
    }
    result.outline =
        QTransform(scale, 0, 0, scale, field.box.left(), field.box.center().y() - height / 2).map(result.outline);
    result.outline.setFillRule(Qt::WindingFill);
    return result;
}

} // namespace

TextLayout layOutText(const TextField& field, const QString& text)
{
    qreal size = field.size;
    // A field of size 20 is tried at 20, 18.8 and so on down to about 8.4. The next step, about
    // 7.9, is under 0.4 of 20 and is left to the last attempt.
    while (size > field.size * smallestShare) {
        if (TextLayout layout = setAtSize(field, text, size, QTextOption::WordWrap); layout.fits)
            return layout;
        size *= shrinkStep;
    }
    TextLayout layout = setAtSize(field, text, size, QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.fits = false;
    QPainterPath box;
    box.addRect(field.box);
    layout.outline &= box;
    return layout;
}

} // namespace pindle
