/*
 * Loads on every frame while a counter follows the share loaded, then hands over to the parent
 * timeline.
 */
#include "shell/preloader.h"

namespace pindle {
namespace {

constexpr int full = 100;
constexpr Duration lingerTime = 1s;

} // namespace

void PreloaderClass::created()
{
    onEveryFrame([this] { loadStep(); });
}

void PreloaderClass::loadStep()
{
    const int txtPerct = qRound(loadSome_() * full);
    if (txtPerct > loadedval_)
        child("progress").gotoAndStop(++loadedval_);
    if (loadedval_ == full) {
        // The counter stays at 100, so a further frame would schedule loadCompleteFun again.
        onEveryFrame(nullptr);
        delay(lingerTime, [this] { loadCompleteFun(); });
    }
}

void PreloaderClass::loadCompleteFun()
{
    parent().playOn();
}

} // namespace pindle
