/*
 * Collects owning pointers from a clip up to its root, so that later work finds the whole branch
 * alive.
 */
#include "display/lineage.h"

#include "display/clip.h"

#include <algorithm>

namespace pindle {

Lineage::Lineage(Clip& clip)
{
    for (Clip* link = &clip; link; link = link->findParent())
        clips_.push_back(link->shared_from_this());
}

bool Lineage::isRetired() const
{
    return std::ranges::any_of(clips_, &Clip::isRetired);
}

} // namespace pindle
