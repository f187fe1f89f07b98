/*
 * Turns a snippet of SVG into a live clip. The snippet is written to a temporary folder, checked,
 * and made into a clip from its element "top"; show also puts it on the stage and lets its scripts
 * start.
 */
#include "support/small_stage.h"

#include "driver/playtest.h"
#include "support/paths.h"

#include <QFile>

namespace pindle {

// The fixed seed gives each run the same random numbers.
SmallStage::SmallStage() : stage(artwork, library, seededRandom(1))
{
    QFile::link(sourcePath("assets/common"), folder.filePath("common"));
}

void SmallStage::write(const QString& path, const QString& content)
{
    QFile file(folder.filePath(path));
    file.open(QIODevice::WriteOnly);
    file.write(("<svg xmlns=\"http://www.w3.org/2000/svg\">" + content + "</svg>").toUtf8());
}

std::shared_ptr<Clip> SmallStage::make(const QString& content)
{
    write("top.svg", content);
    const QStringList problems = artwork.check({"top.svg"}, [](const std::string&) { return true; });
    // A faulty snippet fails here with all its problems listed, before a clip is made.
    if (!problems.isEmpty())
        throw PlayError(problems.join('\n').toStdString());
    return stage.create(artwork.symbol("top.svg#top"));
}

Clip& SmallStage::show(const QString& content)
{
    const auto clip = make(content);
    stage.root().addChild(clip, "top");
    // Advances no time, but turns a fault raised so far into a PlayError.
    hands.wait(0ms);
    return *clip;
}

} // namespace pindle
