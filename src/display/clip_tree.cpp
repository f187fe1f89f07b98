// Finding, adding and removing the clips of the tree.
#include "display/clip.h"

#include "display/stage.h"

#include <algorithm>

namespace pindle {

// Joins the names from the outermost ancestor down. An empty name adds no dot, so under a nameless
// root "room" holding "door" gives "room.door".
std::string Clip::path() const
{
    const Clip* holder = findParent();
    const std::string above = holder ? holder->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

Clip* Clip::find(std::string_view path) const
{
    // Only the part before the first dot is matched here, and the rest goes to that child. The
    // first child of that name decides: if the rest fails below it, a later namesake is not tried.
    const size_t dot = path.find('.');
    for (const Content& content : contents_) {
        if (content.clip && content.clip->name_ == path.substr(0, dot))
            return dot == std::string_view::npos ? content.clip.get() : content.clip->find(path.substr(dot + 1));
    }
    return nullptr;
}

Clip& Clip::child(std::string_view path) const
{
    if (Clip* found = find(path))
        return *found;
    reportMissing("child " + std::string(path));
    return stage_->standIn();
}

Clip& Clip::child(std::string_view prefix, int number) const
{
    return child(std::string(prefix) + std::to_string(number));
}

std::vector<Clip*> Clip::children() const
{
    std::vector<Clip*> found;
    for (const Content& content : contents_) {
        if (content.clip)
            found.push_back(content.clip.get());
    }
    return found;
}

Clip& Clip::parent() const
{
    Clip* holder = findParent();
    return holder ? *holder : stage_->standIn();
}

bool Clip::isOnStage() const
{
    const Clip* holder = findParent();
    // removeChild leaves parent_ as it is, so attached_ is what takes a removed clip, and all
    // below it, off the stage.
    return holder ? attached_ && holder->isOnStage() : this == &stage_->root();
}

void Clip::addChild(const std::shared_ptr<Clip>& clip, std::string name)
{
    clip->name_ = std::move(name);
    clip->parent_ = weak_from_this();
    clip->attached_ = true;
    contents_.push_back({.clip = clip});
    // Last, because its scripts may already ask for its path, its parent or its siblings.
    clip->start();
}

void Clip::removeChild(Clip& clip)
{
    const auto found = std::ranges::find_if(contents_, [&](const Content& each) { return each.clip.get() == &clip; });
    if (found == contents_.end())
        return;
    // contents_ may hold the last owner, and a script of this very clip may be running.
    stage_->keepForThisStep(found->clip);
    clip.attached_ = false;
    contents_.erase(found);
}

void Clip::reportMissing(const std::string& what) const
{
    if (isStandIn_)
        return;
    const std::string kind = symbol_->className.empty() ? "" : " (" + symbol_->className + ")";
    stage_->reportFault("the artwork of " + path() + kind + " has no " + what + " on frame " + std::to_string(frame_));
}

} // namespace pindle
