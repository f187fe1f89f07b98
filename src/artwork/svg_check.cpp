/*
 * Compares a parsed SVG document with tables of the tags and attributes that are understood, and
 * reports the rest. For each element the tag is looked up first, then each attribute by name, and
 * then its value by the reader that suits it. References are tested by asking the folder to
 * resolve them, which makes the folder report the broken ones itself. Nothing is returned or
 * changed here; the findings gather in the folder's problems.
 */
#include "artwork/svg_check.h"

#include "artwork/svg_values.h"

#include <QColor>

namespace pindle {
namespace {

// Words must be parted by exactly one space, since a double space would put an empty word into the
// set.
QSet<QString> wordSet(const char* words)
{
    const QStringList list = QString(words).split(' ');
    return {list.begin(), list.end()};
}

/// The elements that Qt draws, each with the attributes that are its own.
const QHash<QString, QSet<QString>>& knownElements()
{
    static const QHash<QString, QSet<QString>> elements{
        {"svg", wordSet("viewBox width height version")},
        {"defs", {}},
        {"title", {}},
        {"desc", {}},
        {"g", {}},
        {"use", wordSet("href x y")},
        {"path", wordSet("d")},
        {"rect", wordSet("x y width height rx ry")},
        {"circle", wordSet("cx cy r")},
        {"ellipse", wordSet("cx cy rx ry")},
        {"line", wordSet("x1 y1 x2 y2")},
        {"polyline", wordSet("points")},
        {"polygon", wordSet("points")},
        {"text", wordSet("x y data-field")},
        {"linearGradient", wordSet("x1 y1 x2 y2 gradientUnits gradientTransform spreadMethod")},
        {"radialGradient", wordSet("cx cy r fx fy gradientUnits gradientTransform spreadMethod")},
        {"stop", wordSet("offset stop-color stop-opacity")}};
    return elements;
}

bool isKnownEverywhere(const QString& attribute)
{
    static const QSet<QString> attributes =
        wordSet("id transform opacity color fill fill-opacity fill-rule stroke stroke-width stroke-opacity "
                "stroke-linecap stroke-linejoin stroke-miterlimit stroke-dasharray stroke-dashoffset font-family "
                "font-size font-weight font-style text-anchor data-name data-class data-frames data-labels data-play "
                "data-stop data-hidden data-crop data-mask data-on data-keys data-pivot data-area data-through "
                "data-night data-light");
    return attributes.contains(attribute);
}

bool isColour(const QString& value)
{
    // QColor also takes longer forms after the #, so the length is tested first: "#fff" has 4
    // characters and "#ffcc00" has 7, while "#80ffcc00" with its 9 is refused.
    if (value.startsWith('#') && value.size() != 4 && value.size() != 7)
        return false;
    return value == u"none" || value == u"currentColor" || value.startsWith(u"rgb(") || QColor(value).isValid();
}

bool isWellFormed(const QString& name, const QString& value)
{
    static const QSet<QString> colours = wordSet("fill stroke stop-color color data-night");
    static const QSet<QString> numbers = wordSet("x y width height rx ry r cx cy x1 y1 x2 y2 fx fy offset opacity "
                                                 "fill-opacity stroke-opacity stop-opacity stroke-width font-size");
    if (colours.contains(name))
        return isColour(value);
    if (numbers.contains(name)) {
        // A percent sign is cut off before reading, so "50%" is read as 50. Exactly one number
        // must remain: "1 2" and an empty value both fail.
        const auto read = readNumbers(value.endsWith('%') ? value.chopped(1) : value);
        return read && read->size() == 1;
    }
    if (name == u"transform" || name == u"gradientTransform")
        return readTransform(value).has_value();
    // A name without a reader of its own passes with any value.
    return name != u"d" || isPathData(value);
}

void checkElement(const SvgElement& element, SvgFolder& folder)
{
    const auto known = knownElements().find(element.tag);
    // An unknown tag ends the check here, because the loop below needs its table entry. The root
    // is told from a nested svg by its address.
    if (known == knownElements().end() || (element.tag == u"svg" && &element != &element.document->root))
        return folder.report(element, "Qt would drop <" + element.tag + '>');

    // A value that starts with "url(" skips the test for form. The gradient found is not needed;
    // the call is made for the report it leaves when there is none.
    for (const auto& [name, value] : element.attributes) {
        if (!known->contains(name) && !isKnownEverywhere(name))
            folder.report(element, (name.startsWith(u"data-") ? "unknown attribute " : "Qt would drop ") + name);
        else if (value.startsWith(u"url("))
            folder.gradientOf(value, element);
        else if (!isWellFormed(name, value))
            folder.report(element, "Qt would misread " + name + "=\"" + value.left(40) + '"');
    }
    // The index keeps the first bearer of an id, so a later element with the same id finds another
    // element there and is the one reported.
    if (element.has(u"id") && element.document->ids.value(element.value(u"id")) != &element)
        folder.report(element, "the id " + element.value(u"id") + " stands twice");
    if (element.tag == u"radialGradient" && !element.has(u"r"))
        folder.report(element, "Qt would drop a radial gradient without r");
    // Called for its reports of missing and circular references.
    if (element.tag == u"use")
        folder.targetOf(element);
}

} // namespace

void checkMarkup(const SvgDocument& document, SvgFolder& folder)
{
    for (const SvgElement* element : document.elements)
        checkElement(*element, folder);
}

} // namespace pindle
