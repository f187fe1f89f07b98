/*
 * Parses SVG bytes into a tree of elements, then indexes the tree. Reading is recursive: each
 * element takes its tag, line and attributes and then its children, until its end tag. Only when
 * the tree is complete does a second walk fill in the pointers to the document, the list of
 * elements and the ids, because the vectors of children move their elements while they grow. The
 * tree must not be changed after that.
 */
#include "artwork/svg_document.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace pindle {
namespace {

void readElement(QXmlStreamReader& xml, SvgElement& element, QSet<QString>& names)
{
    // Tags and attribute names repeat by the thousand, so all of one spelling share their memory.
    const auto shared = [&](QStringView name) { return *names.insert(name.toString()); };
    element.tag = shared(xml.qualifiedName());
    element.line = int(xml.lineNumber());
    const QXmlStreamAttributes attributes = xml.attributes();
    element.attributes.reserve(size_t(attributes.size()));
    for (const QXmlStreamAttribute& attribute : attributes)
        element.attributes.emplace_back(shared(attribute.qualifiedName()), attribute.value().toString());

    // The reader stands on the element's start tag on entry. A child's call consumes the child's
    // end tag, so an end tag seen here is this element's own.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            readElement(xml, element.children.emplace_back(), names);
        else if (xml.isCharacters() && element.tag == u"text")
            element.text += xml.text();
    }
    element.children.shrink_to_fit();
}

void index(SvgDocument& document, SvgElement& element)
{
    element.document = &document;
    document.elements.push_back(&element);
    // The first element with an id keeps it; later ones are left out of the index.
    if (element.has(u"id") && !document.ids.contains(element.value(u"id")))
        document.ids.insert(element.value(u"id"), &element);
    for (SvgElement& child : element.children)
        index(document, child);
}

} // namespace

bool SvgElement::has(QStringView name) const
{
    return std::ranges::any_of(attributes, [name](const auto& attribute) { return attribute.first == name; });
}

QString SvgElement::value(QStringView name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return value;
    }
    return {};
}

bool SvgElement::isDrawn() const
{
    return tag != u"defs" && tag != u"title" && tag != u"desc" && !tag.endsWith(u"Gradient");
}

QString SvgElement::place() const
{
    return document->path + ':' + QString::number(line);
}

SvgDocument::SvgDocument(QString path, const QByteArray& bytes) : path(std::move(path))
{
    QXmlStreamReader xml(bytes);
    QSet<QString> names;
    if (xml.readNextStartElement())
        readElement(xml, root, names);
    // Reads on behind the root, so that errors there are found as well.
    while (!xml.atEnd())
        xml.readNext();
    // The parameter has been moved from by now, hence this->path.
    if (xml.hasError())
        error = QString("%1:%2: malformed XML: %3").arg(this->path).arg(xml.lineNumber()).arg(xml.errorString());
    index(*this, root);
}

} // namespace pindle
