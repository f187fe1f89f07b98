/*
 * Turns a run of SVG elements into shapes by way of Qt Svg. RunWriter first writes the run as one
 * self-contained document, asking the folder for the targets of uses and for gradients; the
 * renderer then paints that document onto a ShapeRecorder, whose shapes are the result. A run
 * needs at least one element, as a failure is reported on the first.
 */
#include "artwork/svg_shapes.h"

#include "artwork/shape_recorder.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pindle {
namespace {

/// Writes a run out as a document of its own, with its gradients copied in and every `use` expanded. Qt follows no
/// reference to another file, and gives up without a word on uses that nest deeply.
class RunWriter {
public:
    RunWriter(const SvgRun& run, SvgFolder& folder) : run_(run), folder_(folder) {}

    QByteArray document()
    {
        // The body is written before the definitions, because writing it is what collects the
        // gradients. A gradient's place in that list becomes its id: the first is "g0".
        QString body = "<g";
        for (auto setting = run_.style.begin(); setting != run_.style.end(); ++setting)
            writeAttribute(body, setting.key(), setting.value()->value(setting.key()), *setting.value());
        body += '>';
        for (const SvgElement* element : run_.elements)
            writeElement(body, *element, run_.isPlacedOutside);

        QString defs;
        for (size_t index = 0; index < gradients_.size(); ++index)
            writeElement(defs, *gradients_[index], false, QString(R"( id="g%1")").arg(index));
        return (R"(<svg viewBox="0 0 1 1"><defs>)" + defs + "</defs>" + body + "</g></svg>").toUtf8();
    }

private:
    // Writes an element and what is drawn inside it. Containers come out as plain groups with
    // their inherited attributes alone, so x, y and href of a use do not get through. Others keep
    // all but their id. Transform and opacity are written unless the caller applies them, which
    // concerns the run's own elements and nothing deeper.
    void writeElement(QString& out, const SvgElement& element, bool isPlacedOutside, const QString& id = {})
    {
        const bool isUse = element.tag == u"use";
        const bool isContainer = isUse || element.isGroup();
        const QString tag = isContainer ? QStringLiteral("g") : element.tag;
        out += '<' + tag + id;
        for (const auto& [name, value] : element.attributes) {
            const bool places = name == u"transform" || name == u"opacity";
            if (places ? !isPlacedOutside : isContainer ? isInherited(name) : name != u"id")
                writeAttribute(out, name, value, element);
        }
        out += '>' + element.text.toHtmlEscaped();

        // The use's own transform is already on the group just opened, so x and y act inside it. A
        // use without a target stays an empty group.
        if (const SvgElement* target = isUse ? folder_.targetOf(element) : nullptr) {
            out += QString(R"|(<g transform="translate(%1 %2)">)|")
                       .arg(element.value(u"x").toDouble())
                       .arg(element.value(u"y").toDouble());
            writeElement(out, *target, false);
            out += u"</g>";
        }
        // A gradient's stops count as drawn too, and so reach the definitions.
        for (const SvgElement& child : element.children) {
            if (child.isDrawn())
                writeElement(out, child, false);
        }
        out += "</" + tag + '>';
    }

    void writeAttribute(QString& out, const QString& name, const QString& value, const SvgElement& writtenOn)
    {
        // Without either attribute SVG falls back to a black fill and no stroke, so even a shape
        // with fill="none" is filled.
        if (run_.isOutline && (name == u"fill" || name == u"stroke"))
            return;
        out += ' ' + name + "=\"" + (value.startsWith(u"url(") ? paint(value, writtenOn) : value.toHtmlEscaped()) + '"';
    }

    QString paint(const QString& value, const SvgElement& writtenOn)
    {
        const SvgElement* gradient = folder_.gradientOf(value, writtenOn);
        if (!gradient)
            return "none";
        // A gradient used twice is stored once. A new one gets the list's old length as its index,
        // so the third is "g2".
        const auto index = std::ranges::find(gradients_, gradient) - gradients_.begin();
        if (index == std::ssize(gradients_))
            gradients_.push_back(gradient);
        return QString("url(#g%1)").arg(index);
    }

    const SvgRun& run_;
    SvgFolder& folder_;
    std::vector<const SvgElement*> gradients_;
};

} // namespace

// Matches by prefix, so "fill" covers fill-rule and fill-opacity as well. Opacity and transform
// are not inherited and must stay out, or they would be applied again further in.
bool isInherited(const QString& attribute)
{
    return attribute.startsWith(u"fill") || attribute.startsWith(u"stroke") || attribute.startsWith(u"font-") ||
           attribute == u"text-anchor" || attribute == u"color";
}

std::vector<Shape> shapesOf(const SvgRun& run, SvgFolder& folder)
{
    QSvgRenderer renderer(RunWriter(run, folder).document());
    if (!renderer.isValid())
        folder.report(*run.elements.front(), "Qt cannot read the drawing that starts here");
    ShapeRecorder recorder;
    {
        // The target has the size of the view box, so one unit of the drawing stays one unit. The
        // block ends the painter before the shapes are taken.
        QPainter painter(&recorder);
        renderer.render(&painter, QRectF(0, 0, 1, 1));
    }
    return recorder.takeShapes();
}

} // namespace pindle
