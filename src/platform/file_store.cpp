#include "platform/file_store.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace pindle {
namespace {

/// Far more than the game writes: a larger file is not ours.
constexpr qint64 largestFile = 1 << 20;

bool isRegularFile(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

void FileStore::open(const QString& name)
{
    path_ = folder_ + '/' + name + ".json";
    const QByteArray encoded = QFile::encodeName(path_);
    struct stat status {};
    if (stat(encoded.constData(), &status) != 0)
        return; // Nothing there, or nothing that can be reached: the first flush says so if it cannot write.

    // Only a regular file is read. Anything else is not opened at all, since opening a named pipe waits for a writer
    // and a device may do anything. What is put in the file's place between the look and the opening is caught after
    // it: the opening never waits, and the descriptor is looked at again.
    const int descriptor =
        S_ISREG(status.st_mode) ? ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : -1;
    if (!S_ISREG(status.st_mode) || (descriptor >= 0 && !isRegularFile(descriptor))) {
        if (descriptor >= 0)
            ::close(descriptor);
        return setAsideWhatIsNotAFile();
    }
    QFile file;
    const QJsonDocument document = descriptor >= 0 && file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)
                                       ? QJsonDocument::fromJson(file.read(largestFile))
                                       : QJsonDocument();
    file.close();
    values_ = document.object();
    damagedFileInTheWay_ = !document.isObject() && setAside().isEmpty();
}

void FileStore::flush()
{
    damagedFileInTheWay_ = damagedFileInTheWay_ && setAside().isEmpty();
    if (damagedFileInTheWay_)
        return complain("the damaged file cannot be set aside");

    QDir().mkpath(folder_);
    // Written beside and renamed over the file, so whatever has taken its place is replaced, never written into.
    QSaveFile file(path_);
    // Flushed apart: commit() overlooks a failure to write its own buffer, and would put half a file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values_).toJson()) < 0 || !file.flush() ||
        !file.commit())
        complain(file.errorString());
}

QString FileStore::setAside() const
{
    QString aside = path_ + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path_ + ".damaged-" + QString::number(number);
    return QDir().rename(path_, aside) ? aside : QString();
}

void FileStore::setAsideWhatIsNotAFile()
{
    const QString aside = setAside();
    damagedFileInTheWay_ = aside.isEmpty();
    if (damagedFileInTheWay_)
        return complain("it is not a regular file, and cannot be set aside");
    // Said apart from complain(): progress is saved from now on, and should it not be after all, that is said too.
    std::cerr << "Progress starts afresh: " << path_.toStdString() << " is not a regular file, and is set aside as "
              << aside.toStdString() << '\n';
}

void FileStore::complain(const QString& reason)
{
    if (!std::exchange(hasComplained_, true))
        std::cerr << "Progress is not being saved to " << path_.toStdString() << ": " << reason.toStdString() << '\n';
}

} // namespace pindle
