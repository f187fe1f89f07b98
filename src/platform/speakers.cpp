#include "platform/speakers.h"

#include <QSoundEffect>

#include <algorithm>

namespace pindle {

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::playLooping(const QString& resource)
{
    const QUrl source("qrc" + resource);
    auto voice = std::ranges::find_if(
        voices_, [&](const Voice& each) { return !each.isWanted && each.effect->source() == source; });
    if (voice == voices_.end()) {
        voice = voices_.insert(voice, {std::make_unique<QSoundEffect>()});
        voice->effect->setSource(source);
    }
    voice->isWanted = true;
    voice->effect->setLoopCount(QSoundEffect::Infinite);
    voice->effect->play();
}

void Speakers::stopAll()
{
    for (Voice& voice : voices_) {
        voice.isWanted = false;
        voice.effect->stop();
    }
}

} // namespace pindle
