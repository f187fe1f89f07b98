// The store as one JSON file.
#pragma once

#include "platform/platform.h"

#include <QJsonObject>

namespace pindle {

/// A flush replaces the file atomically. A damaged file is set aside, never overwritten, and the store starts empty.
/// Only a regular file is read: anything else in its place (a named pipe, a folder, a device) is set aside in the
/// same way, and said so once on standard error. Opening never waits.
class FileStore : public Store {
public:
    explicit FileStore(QString folder) : folder_(std::move(folder)) {}

    void open(const QString& name) override;
    QJsonValue value(const QString& key) const override { return values_.value(key); }
    void set(const QString& key, const QJsonValue& value) override { values_.insert(key, value); }
    void flush() override;

private:
    /// Renames the file out of the way, and gives its new path, or nothing if it could not be moved.
    QString setAside() const;
    void setAsideWhatIsNotAFile();
    void complain(const QString& reason);

    QString folder_;
    QString path_;
    QJsonObject values_;
    bool damagedFileInTheWay_ = false;
    bool hasComplained_ = false;
};

} // namespace pindle
