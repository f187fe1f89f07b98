#include "platform/speakers.h"

#include "platform/looping_voices.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

namespace pindle {
namespace {

using namespace std::chrono_literals;

/// PulseAudio, asked for this much, holds about half of it and lets the device have the rest, so that the voices are
/// topped up about once a second.
constexpr std::chrono::microseconds bufferAsked = 4s;

class SinkOutput : public AudioOutput {
public:
    SinkOutput(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format)
    {
        sink_.setBufferSize(format.bytesForDuration(bufferAsked.count()));
    }

    QIODevice* start() override
    {
        sink_.stop();
        return sink_.start();
    }
    void stop() override { sink_.stop(); }
    qint64 room() const override { return sink_.bytesFree(); }
    std::chrono::microseconds span() const override
    {
        return std::chrono::microseconds(sink_.format().durationForBytes(qint32(sink_.bufferSize())));
    }

private:
    QAudioSink sink_;
};

} // namespace

Speakers::Speakers() : device_(QMediaDevices::defaultAudioOutput())
{
    if (device_.isNull())
        return;
    thread_.reset(QThread::create([this] { play(); }));
    thread_->setObjectName("speakers");
    thread_->start();
}

Speakers::~Speakers()
{
    if (!thread_)
        return;
    {
        const std::scoped_lock lock(mutex_);
        isClosing_ = true;
    }
    given_.notify_one();
    thread_->wait();
}

void Speakers::playLooping(const QString& resource)
{
    give([resource](Sound& sound) { sound.playLooping(resource); });
}

void Speakers::stopAll()
{
    give([](Sound& sound) { sound.stopAll(); });
}

void Speakers::give(Order order)
{
    if (!thread_)
        return;
    {
        const std::scoped_lock lock(mutex_);
        orders_.push_back(std::move(order));
    }
    given_.notify_one();
}

void Speakers::play()
{
    LoopingVoices voices([this](const QAudioFormat& format) { return std::make_unique<SinkOutput>(device_, format); });
    std::optional<std::chrono::microseconds> due;
    for (;;) {
        std::vector<Order> orders;
        {
            std::unique_lock lock(mutex_);
            const auto hasWork = [this] { return isClosing_ || !orders_.empty(); };
            if (due)
                given_.wait_for(lock, *due, hasWork);
            else
                given_.wait(lock, hasWork);
            if (isClosing_)
                return; // The sinks go with the voices, in the thread that made them.
            orders.swap(orders_);
        }
        for (const Order& order : orders)
            order(voices);
        due = voices.topUp();
        // A sink keeps a timer of 20 ms, which does nothing for one that is written to, as these are. Seeing to this
        // thread's events only after each top-up, in place of as they fall due, lets it sleep until the next top-up.
        QCoreApplication::processEvents();
    }
}

} // namespace pindle
