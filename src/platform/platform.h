// All that the game needs of the machine, as small interfaces. Tests hand in stand-ins.
#pragma once

#include <QJsonValue>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

namespace pindle {

/// Keys and values that outlast the run.
class Store {
public:
    virtual ~Store() = default;
    virtual void open(const QString& name) = 0;
    /// Undefined if absent. It came from a file, so it may be of any type and size.
    virtual QJsonValue value(const QString& key) const = 0;
    virtual void set(const QString& key, const QJsonValue& value) = 0;
    /// Makes all that has been set durable. A failure is not the caller's concern.
    virtual void flush() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    /// Plays an embedded WAV file (":/assets/music/…") from its start, without end. Each call adds a voice.
    virtual void playLooping(const QString& resource) = 0;
    virtual void stopAll() = 0;
};

class Links {
public:
    virtual ~Links() = default;
    virtual void open(const QUrl& url) = 0;
};

/// The advert client. Loading is never awaited, and nothing is reported back.
class Adverts {
public:
    virtual ~Adverts() = default;
    /// At the bottom centre, for good.
    virtual void showBanner(const QString& unit, QSize size) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadInterstitial(const QString& unit) = 0;
    virtual bool isVideoReady() = 0;
    virtual void showVideo() = 0;
    virtual void loadVideo(const QString& unit) = 0;
};

/// The app among other apps.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    /// The stage is stretched over the whole screen from its top left corner.
    virtual void showFullScreen() = 0;
    virtual void keepScreenAwake() = 0;
    virtual void exit() = 0;

    /// Notices, each called if it is set. The back key does nothing but call its notice.
    std::function<void()> onActivate, onDeactivate, onBackKey;
};

struct Platform {
    Store& store;
    Sound& sound;
    Links& links;
    Adverts& adverts;
    Lifecycle& lifecycle;
    /// Loads a little more of the game and gives the share loaded, from 0 to 1. Meant to be called once a frame.
    std::function<double()> loadSome;
};

} // namespace pindle
