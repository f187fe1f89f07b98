#include "platform/file_store.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <iostream>

namespace pindle {
namespace {

/// Far more than the game writes: a larger file is not ours.
constexpr qint64 largestFile = 1 << 20;

} // namespace

void FileStore::open(const QString& name)
{
    path_ = folder_ + '/' + name + ".json";
    QFile file(path_);
    if (!file.exists())
        return;
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.read(largestFile)) : QJsonDocument();
    file.close();
    values_ = document.object();
    damagedFileInTheWay_ = !document.isObject() && !setAside();
}

void FileStore::flush()
{
    damagedFileInTheWay_ = damagedFileInTheWay_ && !setAside();
    if (damagedFileInTheWay_)
        return complain("the damaged file cannot be set aside");

    QDir().mkpath(folder_);
    QSaveFile file(path_);
    // Flushed apart: commit() overlooks a failure to write its own buffer, and would put half a file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values_).toJson()) < 0 || !file.flush() ||
        !file.commit())
        complain(file.errorString());
}

bool FileStore::setAside() const
{
    QString aside = path_ + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path_ + ".damaged-" + QString::number(number);
    return QDir().rename(path_, aside);
}

void FileStore::complain(const QString& reason)
{
    if (!std::exchange(hasComplained_, true))
        std::cerr << "Progress is not being saved to " << path_.toStdString() << ": " << reason.toStdString() << '\n';
}

} // namespace pindle
