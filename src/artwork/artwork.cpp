/*
 * Turns SVG elements into symbols by class name, by reference, or ahead of play. symbolOfClass()
 * and preload() share the map of classes, so a class that preload() has met is later found without
 * searching the files. preload() is called repeatedly until it gives 1, and two counters keep its
 * place between calls. check() runs the same reader over files to gather problems.
 */
#include "artwork/artwork.h"

#include "artwork/svg_check.h"

#include <QDeadlineTimer>

namespace pindle {

std::shared_ptr<const Symbol> Artwork::symbolOfClass(const std::string& className)
{
    if (const auto known = classes_.find(className); known != classes_.end())
        return known->second;

    // Searching the bytes is much quicker than reading every file as XML.
    const QString wanted = QString::fromStdString(className);
    const QByteArray mention = "data-class=\"" + wanted.toUtf8() + '"';
    for (const QString& path : folder_.paths()) {
        if (!folder_.bytes(path).contains(mention))
            continue;
        // The bytes can also match in a comment or in text, so the attribute itself decides.
        for (const SvgElement* element : folder_.document(path)->elements) {
            if (element->value(u"data-class") == wanted)
                return classes_[className] = reader_.read(*element);
        }
    }
    // A miss is not remembered, so asking again for an unknown class searches all the files again.
    return nullptr;
}

std::shared_ptr<const Symbol> Artwork::symbol(const QString& reference)
{
    const SvgElement* element = folder_.find(reference);
    return element ? reader_.read(*element) : nullptr;
}

double Artwork::preload(std::chrono::milliseconds budget)
{
    if (preloadPaths_.isEmpty())
        preloadPaths_ = folder_.paths();
    const QDeadlineTimer deadline(budget);
    // At least one step is done even when the budget is already spent, so repeated calls always
    // get on.
    do {
        // Drawings left by the files read so far come first; another file is read only when none
        // is waiting.
        if (drawingsPreloaded_ < reader_.drawings().size()) {
            reader_.drawings()[drawingsPreloaded_++]->shapes();
        } else if (pathsPreloaded_ < preloadPaths_.size()) {
            // A file whose root has a class is a room or the shell, and draws on all the others.
            const SvgElement& root = folder_.document(preloadPaths_[pathsPreloaded_++])->root;
            if (root.has(u"data-class"))
                classes_[root.value(u"data-class").toStdString()] = reader_.read(root);
        } else {
            // Every symbol and drawing that play needs has been made, and they hold nothing of the files.
            reader_.forget();
            folder_.forgetDocuments();
            drawingsPreloaded_ = 0;
            return 1;
        }
    } while (!deadline.hasExpired());
    // The extra one keeps the share below 1 until the last branch has run: nine files, all read,
    // give 0.9.
    return double(pathsPreloaded_) / double(preloadPaths_.size() + 1);
}

QStringList Artwork::check(const QStringList& paths, const std::function<bool(const std::string&)>& isKnownClass)
{
    for (const QString& path : paths) {
        const SvgDocument& document = *folder_.document(path);
        checkMarkup(document, folder_);
        for (const SvgElement* element : document.elements) {
            const QString className = element->value(u"data-class");
            if (element->has(u"data-class") && !isKnownClass(className.toStdString()))
                folder_.report(*element, "unknown class " + className);
            if (element->has(u"data-class") || element->has(u"data-frames") || element->has(u"data-labels"))
                reader_.read(*element);
        }
    }
    for (const auto& drawing : reader_.drawings())
        drawing->shapes();
    return {folder_.problems().begin(), folder_.problems().end()};
}

} // namespace pindle
