/*
 * Reads SVG documents once, keeps them, and resolves references between their elements. Paths lead
 * through document to a cached tree, and find builds on that for ids; targetOf and gradientOf add
 * the rules for uses and paints and report what fails. The tables of targets hold bare pointers
 * into the cached documents, so forgetDocuments empties them together. Problems are kept as text
 * and outlast the documents.
 */
#include "artwork/svg_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace pindle {

QStringList SvgFolder::paths() const
{
    QStringList found;
    for (QDirIterator files(root_, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        found += QDir(root_).relativeFilePath(files.next());
    found.sort();
    return found;
}

QByteArray SvgFolder::bytes(const QString& path) const
{
    QFile file(root_ + '/' + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const SvgDocument* SvgFolder::document(const QString& path)
{
    // A file that does not exist leaves a null entry, so it is not looked for again until the
    // documents are forgotten.
    auto [entry, isNew] = documents_.try_emplace(path);
    if (isNew && QFile::exists(root_ + '/' + path)) {
        entry->second = std::make_unique<SvgDocument>(path, bytes(path));
        if (!entry->second->error.isEmpty())
            problems_.insert(entry->second->error);
    }
    return entry->second.get();
}

const SvgElement* SvgFolder::find(const QString& reference, const QString& from)
{
    // From "level1/hall.svg", the reference "../common/a.svg#lamp" gives "level1/../common/a.svg",
    // which is cleaned to "common/a.svg", and the id "lamp".
    const QString file = reference.section('#', 0, 0);
    const QString folder = from.left(from.lastIndexOf('/') + 1);
    const SvgDocument* holder = document(file.isEmpty() ? from : QDir::cleanPath(folder + file));
    if (!holder)
        return nullptr;
    return reference.contains('#') ? holder->ids.value(reference.section('#', 1)) : &holder->root;
}

const SvgElement* SvgFolder::targetOf(const SvgElement& use)
{
    // One walk settles this use and those it reaches, so later questions about them are mere
    // lookups.
    if (!targets_.contains(&use)) {
        QSet<const SvgElement*> open;
        followReferences(use, open);
    }
    return targets_.value(&use);
}

/// Walks all that the element draws. `open` holds the elements on the way here: a reference to one closes a circle.
void SvgFolder::followReferences(const SvgElement& element, QSet<const SvgElement*>& open)
{
    if (followed_.contains(&element))
        return;
    if (open.contains(&element)) {
        report(element, "circular reference");
        targets_[&element] = nullptr; // Every circle runs through a `use`, and this cuts it there.
        if (element.tag == u"use")
            return;
    }
    open.insert(&element);
    if (element.tag == u"use") {
        const SvgElement* target = find(element.value(u"href"), element.document->path);
        // Without the test for href, a use that lacks it would find the root of its own file, as
        // an empty reference does.
        if (!target || !element.has(u"href")) {
            report(element, "missing reference " + element.value(u"href"));
            target = nullptr;
        }
        // Stored before the walk goes on, so that a circle found further in can replace it with
        // null.
        targets_[&element] = target;
        if (target)
            followReferences(*target, open);
    }
    for (const SvgElement& child : element.children) {
        if (child.isDrawn())
            followReferences(child, open);
    }
    open.remove(&element);
    followed_.insert(&element);
}

const SvgElement* SvgFolder::gradientOf(const QString& paint, const SvgElement& element)
{
    const QString id = paint.section('(', 1).section(')', 0, 0);
    const QString& from = element.document->path;
    // The element's own file comes first, then materials.svg in the same folder, then
    // common/materials.svg counted from the root folder.
    for (const SvgElement* found :
         {find(id, from), find("materials.svg" + id, from), find("common/materials.svg" + id)}) {
        if (found && found->tag.endsWith(u"Gradient"))
            return found;
    }
    report(element, "missing gradient " + id);
    return nullptr;
}

// Pointers to elements that were handed out earlier are invalid after this.
void SvgFolder::forgetDocuments()
{
    targets_.clear();
    followed_.clear();
    documents_.clear();
}

void SvgFolder::report(const SvgElement& element, const QString& problem)
{
    problems_.insert(element.place() + ": " + problem);
}

} // namespace pindle
