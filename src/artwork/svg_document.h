// An SVG file as a tree of elements that remember where they stand.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace pindle {

struct SvgDocument;

struct SvgElement {
    QString tag;
    std::vector<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<SvgElement> children;
    const SvgDocument* document = nullptr;
    int line = 0;

    bool has(QStringView name) const;
    /// Null if absent.
    QString value(QStringView name) const;
    /// False for definitions and notes.
    bool isDrawn() const;
    bool isGroup() const { return tag == u"g" || tag == u"svg"; }
    /// "level1/hall.svg:12"
    QString place() const;
};

struct SvgDocument {
    /// Reads as much as is well formed.
    SvgDocument(QString path, const QByteArray& bytes);
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    QString path; ///< Relative to the artwork's folder.
    SvgElement root;
    QHash<QString, const SvgElement*> ids;
    std::vector<const SvgElement*> elements; ///< All of them, in the order written.
    QString error;                           ///< With file and line; empty if the XML is well formed.
};

} // namespace pindle
