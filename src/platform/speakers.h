// Sound on the system's output device, fed from a thread of its own. With no such device it is silent.
#pragma once

#include "platform/platform.h"

#include <QAudioDevice>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace pindle {

/// Calls return at once: the thread carries them out in the order made.
class Speakers : public Sound {
public:
    Speakers();
    ~Speakers() override;

    void playLooping(const QString& resource) override;
    void stopAll() override;

private:
    using Order = std::function<void(Sound&)>;

    void give(Order order);
    /// The thread's whole life.
    void play();

    QAudioDevice device_;
    std::mutex mutex_;
    std::condition_variable given_;
    std::vector<Order> orders_;
    bool isClosing_ = false;
    std::unique_ptr<QThread> thread_;
};

} // namespace pindle
