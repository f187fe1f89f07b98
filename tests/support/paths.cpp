/*
 * Resolves project files against the root compiled in as PINDLE_SOURCE_DIR, whatever the working
 * directory, and programs against the directory of the running test.
 */
#include "support/paths.h"

#include <QCoreApplication>
#include <QFile>

namespace pindle {

QString sourcePath(const QString& path)
{
    return PINDLE_SOURCE_DIR "/" + path;
}

std::string walkthrough(int level)
{
    QFile file(sourcePath(QString("tests/walkthroughs/level%1.play").arg(level)));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

QString programPath(const QString& name)
{
    // Needs the application object, which main creates before the tests run.
    return QCoreApplication::applicationDirPath() + '/' + name;
}

} // namespace pindle
