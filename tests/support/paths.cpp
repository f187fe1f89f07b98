#include "support/paths.h"

#include <QCoreApplication>

namespace pindle {

QString sourcePath(const QString& path)
{
    return PINDLE_SOURCE_DIR "/" + path;
}

QString programPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

} // namespace pindle
