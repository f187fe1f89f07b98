// A platform with no machine behind it: each part only notes what it is asked.
#pragma once

#include "platform/house_adverts.h"
#include "platform/platform.h"

#include <QJsonObject>

namespace pindle {

class MemoryStore : public Store {
public:
    /// `flushed` is what a restart would find.
    explicit MemoryStore(QJsonObject flushed = {}) : flushed(std::move(flushed)) {}

    void open(const QString&) override { values_ = flushed; }
    QJsonValue value(const QString& key) const override { return values_.value(key); }
    void set(const QString& key, const QJsonValue& value) override { values_.insert(key, value); }
    void flush() override { flushed = values_; }

    QJsonObject flushed;

private:
    QJsonObject values_;
};

struct CountedSound : Sound {
    void playLooping(const QString&) override
    {
        ++voices;
        ++starts;
    }
    void stopAll() override { voices = 0; }

    int voices = 0;
    int starts = 0;
};

struct NotedLinks : Links {
    void open(const QUrl& url) override { opened += url; }

    QList<QUrl> opened;
};

struct CountedAdverts : HouseAdverts {
    using HouseAdverts::HouseAdverts;

    /// Every request begins with this question.
    bool isInterstitialReady() override
    {
        ++interstitialRequests;
        return HouseAdverts::isInterstitialReady();
    }

    int interstitialRequests = 0;
};

struct NotedLifecycle : Lifecycle {
    void showFullScreen() override { isFullScreen = true; }
    void keepScreenAwake() override { isAwake = true; }
    void exit() override { hasExited = true; }

    bool isFullScreen = false;
    bool isAwake = false;
    bool hasExited = false;
};

} // namespace pindle
