// A folder of SVG files, read on demand, and the references between them.
#pragma once

#include "artwork/svg_document.h"

#include <QSet>
#include <QStringList>

#include <map>
#include <memory>
#include <set>

namespace pindle {

class SvgFolder {
public:
    explicit SvgFolder(QString root) : root_(std::move(root)) {}

    /// Every SVG file, relative to the folder.
    QStringList paths() const;
    QByteArray bytes(const QString& path) const;
    /// Null if there is no such file.
    const SvgDocument* document(const QString& path);

    /// The element at "file.svg#id", "file.svg" or "#id", seen from the file `from`; null if there is none.
    const SvgElement* find(const QString& reference, const QString& from = {});
    /// What a `use` places. A reference that is missing or leads round in a circle is reported and gives null.
    const SvgElement* targetOf(const SvgElement& use);
    /// The gradient of a paint "url(#id)" written on the element. A missing one is reported and gives null.
    const SvgElement* gradientOf(const QString& paint, const SvgElement& element);

    /// Lets go of every document read so far, and of all that points into them. A document asked for again is read
    /// again.
    void forgetDocuments();

    void report(const SvgElement& element, const QString& problem);
    /// All that has been found wrong so far, each with file and line.
    const std::set<QString>& problems() const { return problems_; }

private:
    void followReferences(const SvgElement& element, QSet<const SvgElement*>& open);

    QString root_;
    std::map<QString, std::unique_ptr<SvgDocument>> documents_;
    QHash<const SvgElement*, const SvgElement*> targets_;
    QSet<const SvgElement*> followed_;
    std::set<QString> problems_;
};

} // namespace pindle
