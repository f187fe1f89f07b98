// How a clip goes from frame to frame, and the order in which scripts run.
#include "display/clip.h"

#include "display/stage.h"

#include <algorithm>

namespace pindle {

std::string Clip::currentLabel() const
{
    for (const auto& [label, frame] : symbol_->labels) {
        if (frame == frame_)
            return label;
    }
    return {};
}

void Clip::gotoAndStop(std::string_view label)
{
    const auto found = symbol_->labels.find(label);
    if (found == symbol_->labels.end())
        reportMissing("label " + std::string(label));
    else
        jump(found->second, false);
}

void Clip::jump(int frame, bool play)
{
    if (frame < 1 || frame > totalFrames()) {
        reportMissing("frame " + std::to_string(frame));
        return;
    }
    start(); // A sibling's first script may get here before this clip's own has run.
    playing_ = play;
    if (frame != frame_)
        enter(frame);
}

void Clip::enter(int frame)
{
    const unsigned entry = ++entries_;
    frame_ = frame;
    placeContents();
    startChildren();
    if (entries_ == entry)
        runScript();
}

/// Builds whole subtrees without running any script, so that a first script finds all its siblings in place.
void Clip::placeContents()
{
    std::vector<Content> before = std::exchange(contents_, {});
    for (const Placement& placement : symbol_->placements) {
        if (!placement.isOn(frame_))
            continue;
        Content content{&placement, placement.motion.at(frame_)};
        if (placement.symbol) {
            const auto kept = std::ranges::find(before, &placement, &Content::placement);
            const bool isNew = kept == before.end();
            content.clip = isNew ? stage_->create(placement.symbol) : std::move(kept->clip);
            Clip& clip = *content.clip;
            if (isNew) {
                clip.name_ = placement.name;
                clip.parent_ = weak_from_this();
                clip.attached_ = true;
                clip.visible_ = !placement.hidden;
                clip.letsTapsThrough = placement.letsTapsThrough;
            }
            if (isNew || placement.motion.moves()) {
                clip.geometry.setTransform(content.pose.transform);
                clip.geometry.alpha = content.pose.alpha;
            }
        }
        contents_.push_back(std::move(content));
    }

    for (Content& left : before) {
        if (left.clip && left.placement) {
            left.clip->attached_ = false;
            stage_->keepForThisStep(left.clip);
        } else if (left.clip) {
            contents_.push_back(std::move(left)); // Added by code, so on every frame.
        }
    }
}

void Clip::start()
{
    if (std::exchange(started_, true))
        return;
    const unsigned entry = entries_;
    startChildren();
    created();
    if (entries_ == entry)
        runScript();
}

void Clip::startChildren()
{
    for (Clip* clip : children()) {
        if (clip->attached_)
            clip->start();
    }
}

void Clip::runScript()
{
    if (symbol_->stops.contains(frame_))
        playing_ = false;
    entered(frame_);
}

} // namespace pindle
