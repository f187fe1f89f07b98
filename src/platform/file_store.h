// The store as one JSON file.
#pragma once

#include "platform/platform.h"

#include <QJsonObject>

namespace pindle {

/// A flush replaces the file atomically. A damaged file is set aside, never overwritten, and the store starts empty.
class FileStore : public Store {
public:
    explicit FileStore(QString folder) : folder_(std::move(folder)) {}

    void open(const QString& name) override;
    QJsonValue value(const QString& key) const override { return values_.value(key); }
    void set(const QString& key, const QJsonValue& value) override { values_.insert(key, value); }
    void flush() override;

private:
    bool setAside() const;
    void complain(const QString& reason);

    QString folder_;
    QString path_;
    QJsonObject values_;
    bool damagedFileInTheWay_ = false;
    bool hasComplained_ = false;
};

} // namespace pindle
