/*
 * Builds clips from symbols and moves time forward in steps, from one event to the next. In each
 * step tweens are updated first, then a frame is run if one falls on that moment, then due timers
 * fire. Clips removed during a step are kept in removed_ until the next one begins or advance
 * ends, so code still running on them has something to stand on.
 */
#include "display/stage.h"

namespace pindle {
namespace {

std::optional<Duration> earlier(std::optional<Duration> one, std::optional<Duration> other)
{
    // An empty value means no event, so the other one wins.
    return one && other ? std::min(one, other) : one ? one : other;
}

} // namespace

Stage::Stage(SymbolSource& artwork, const Library& library, Random random)
    : artwork_(artwork), library_(library), random_(std::move(random)), root_(create(std::make_shared<Symbol>())),
      pointer_(*root_)
{
    root_->start();
}

std::shared_ptr<Clip> Stage::create(const std::string& className)
{
    if (const auto symbol = artwork_.symbolOfClass(className))
        return create(symbol);
    // A missing symbol is reported and replaced, so the caller can go on as if it had a clip.
    reportFault("the artwork has no symbol of class " + className);
    return standIn().shared_from_this();
}

std::shared_ptr<Clip> Stage::create(const std::shared_ptr<const Symbol>& symbol)
{
    std::shared_ptr<Clip> clip;
    if (!symbol->className.empty()) {
        clip = library_.instantiate(symbol->className);
        if (!clip)
            reportFault("no behaviour is bound to class " + symbol->className);
    }
    // Without a class, or with an unbound one, the artwork still shows as a plain clip.
    if (!clip)
        clip = std::make_shared<Clip>();
    clip->stage_ = this;
    clip->symbol_ = symbol;
    clip->playing_ = symbol->plays;
    if (symbol->textField)
        clip->text_ = symbol->textField->initialText;
    // Comes after the stage and the symbol are set, since the contents are made from them.
    clip->placeContents();
    return clip;
}

void Stage::advance(Duration elapsed)
{
    const Duration end = now_ + elapsed;
    // Runs at least once, so that advance(0) still fires timers that are due now.
    do {
        removed_.clear();
        // Taken before now_ moves: afterwards it would name the frame after this one.
        const Duration frameTime = nextFrameTime();
        now_ = *earlier(end, nextEventTime());
        tweens_.update();
        if (now_ == frameTime)
            runFrame();
        timers_.fireDue();
    } while (now_ < end);
    removed_.clear();
}

std::optional<Duration> Stage::idleTime() const
{
    // A running tween changes the picture all the time, not just at its end.
    if (tweens_.nextEnd())
        return 0ms;
    const auto next = nextEventTime();
    return next ? std::optional(*next - now_) : std::nullopt;
}

void Stage::reportFault(const std::string& fault) const
{
    if (onFault)
        onFault(fault);
}

Clip& Stage::standIn()
{
    const auto clip = create(std::make_shared<Symbol>());
    clip->isStandIn_ = true;
    keepForThisStep(clip);
    return *clip;
}

/// Parents before their children.
std::vector<Clip*> Stage::animatedClips() const
{
    std::vector<Clip*> found;
    const auto gather = [&](Clip& clip, const auto& self) -> void {
        // A clip with a single frame counts only if it has a script for every frame.
        if ((clip.playing_ && clip.totalFrames() > 1) || clip.everyFrame_)
            found.push_back(&clip);
        for (const Clip::Content& content : clip.contents_) {
            if (content.clip)
                self(*content.clip, self);
        }
    };
    gather(*root_, gather);
    return found;
}

/// Frames fall on a fixed grid, however time is handed in.
Duration Stage::nextFrameTime() const
{
    constexpr Duration second = 1s;
    // Frame times are cut to whole microseconds: frame 1 falls at 33333, and 33333 * 30 / 1000000
    // gives 0. The extra microsecond makes it 1, so the same frame is not returned again.
    const auto framesSoFar = (now_ + 1us) * framesPerSecond / second;
    const Duration next = second * (framesSoFar + 1) / framesPerSecond;
    const Duration last = second * framesSoFar / framesPerSecond;
    // That microsecond can also count a frame too early: at 99999 it gives 3, whose time, 100000,
    // is still to come.
    return last > now_ ? last : next;
}

std::optional<Duration> Stage::nextEventTime() const
{
    const auto next = earlier(timers_.nextDue(), tweens_.nextEnd());
    // With nothing animated, frames are no events, and the stage can come to rest.
    return animatedClips().empty() ? next : earlier(next, nextFrameTime());
}

void Stage::runFrame()
{
    // The entry counts are noted before any script runs, to tell later which clips a script has
    // moved. The last frame wraps to the first: 5 of 5 gives 5 % 5 + 1 = 1.
    std::vector<std::pair<Clip*, unsigned>> due;
    for (Clip* clip : animatedClips())
        due.emplace_back(clip, clip->entries_);

    for (const auto& [clip, entries] : due) {
        // A script earlier in this frame may have removed it.
        if (!clip->isOnStage())
            continue;
        // A clip that a script has sent somewhere during this frame shows that frame first.
        if (clip->playing_ && clip->totalFrames() > 1 && clip->entries_ == entries)
            clip->enter(clip->frame_ % clip->totalFrames() + 1);
        // A copy, so the script may replace or clear everyFrame_ while it runs.
        if (const Action everyFrame = clip->everyFrame_)
            everyFrame();
    }
}

} // namespace pindle
