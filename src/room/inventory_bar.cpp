/*
 * Keeps item numbers by slot and moves the clips to match. Adding fills the first empty slot;
 * using up empties one, and the later items close the gap. Paging moves the slot clips themselves,
 * and the icons follow. Such changes go through checkout(), which sets the arrows. start() must
 * run before paging, since it records where the slots rest.
 */
#include "room/inventory_bar.h"

#include <algorithm>

namespace pindle {
namespace {

constexpr int slotsPerPage = 5;
constexpr qreal restingAlpha = 0.58;
const Glow iconGlow{.colour = Qt::white, .blur = 5, .strength = 4, .quality = 4};
const Glow slotGlow{.colour = Qt::white, .blur = 7, .strength = 5, .quality = 5};

} // namespace

// Entry 0 of both lists is unused, so that slot numbers index them directly: 15 slots make 16
// entries.
InventoryBar::InventoryBar(Clip& room, Layout layout, int itemCount)
    : room_(room), layout_(std::move(layout)), itemCount_(itemCount), objectId_(size_t(layout_.slotCount) + 1),
      resting_(objectId_.size())
{
}

void InventoryBar::start(On event, const std::function<void(Item)>& select)
{
    for (int slot = 1; slot <= layout_.slotCount; ++slot) {
        resting_[size_t(slot)] = pos(slot).geometry.position();
        pos(slot).on(event, "select", [this, slot, select] {
            // The item is looked up at the tap, since a slot's contents change as gaps close. An
            // empty slot, or one whose icon is away, selects nothing.
            if (const Item item{objectId_[size_t(slot)]}; item.number != 0 && !isAway(item))
                select(item);
        });
    }
    for (Item item{1}; item.number <= itemCount_; ++item.number) {
        icon(item).hide();
        icon(item).takesChildrenTaps = true;
        icon(item).arm(event, "select", [item, select] { select(item); });
    }
    room_.child(layout_.next).arm(On::press, "page", [this] { movenext_inv(); });
    room_.child(layout_.previous).arm(On::press, "page", [this] { moveprev_inv(); });
    room_.child(layout_.next).geometry.alpha = restingAlpha;
    room_.child(layout_.previous).geometry.alpha = restingAlpha;
    checkout();
}

void InventoryBar::add(Item item)
{
    const int space = getfreespace();
    if (space == 0 || holds(item) || hasUsedUp(item))
        return;
    objectId_[size_t(space)] = item.number;
    placeobj(space);
    icon(item).show();
    checkout();
}

void InventoryBar::useUp(Item item)
{
    if (!holds(item))
        return;
    usedUp_.insert(item);
    icon(item).hide();
    objectId_[size_t(refid(item))] = 0;
    move_inv();
}

int InventoryBar::refid(Item item) const
{
    // The search skips entry 0, which holds 0 and would otherwise be found when getfreespace()
    // looks for an empty slot.
    const auto found = std::find(objectId_.begin() + 1, objectId_.end(), item.number);
    return found == objectId_.end() ? 0 : int(found - objectId_.begin());
}

Clip& InventoryBar::icon(Item item) const
{
    return room_.child(layout_.bar).child(layout_.iconPrefix, item.number);
}

Clip& InventoryBar::pos(int slot) const
{
    return room_.child(layout_.bar).child("pos", slot);
}

void InventoryBar::setAway(Item item, bool away)
{
    if (away)
        away_.insert(item);
    else
        away_.erase(item);
    // An item used up while away has no slot any more, so its icon stays hidden when it returns.
    icon(item).setVisible(!away && holds(item));
}

void InventoryBar::glow(Item item)
{
    fillnull();
    icon(item).glow = iconGlow;
    pos(refid(item)).glow = slotGlow;
}

void InventoryBar::fillnull()
{
    for (Clip* clip : room_.child(layout_.bar).children())
        clip->glow.reset();
}

void InventoryBar::movenext_inv()
{
    scount1_ = std::min(scount1_ + 1, layout_.lastPage);
    // layOut() resets the arrow's brightness through checkout(), so the adjustment below has to
    // follow it.
    layOut();
    // Beyond the second page, a next arrow that arrives switched off is as bright as one that was never on.
    if (scount1_ >= 2 && room_.child(layout_.nextBlocker).isVisible())
        room_.child(layout_.next).geometry.alpha = restingAlpha;
}

void InventoryBar::moveprev_inv()
{
    scount1_ = std::max(scount1_ - 1, 0);
    layOut();
    // Paging back, a next arrow that is switched off always has the plain switched-off look.
    if (room_.child(layout_.nextBlocker).isVisible())
        room_.child(layout_.next).geometry.alpha = layout_.switchedOffAlpha;
}

/// The first empty slot, or 0.
int InventoryBar::getfreespace() const
{
    return refid(Item{0});
}

// Finds the selected item before the list shifts, because the glow sits on the slot clips. With 4,
// 0, 7 and slot 3 glowing, the list becomes 4, 7, 0 and the glow is put back on item 7, now in
// slot 2.
void InventoryBar::move_inv()
{
    // The glow of a slot belongs to the item in it, and moves along.
    const auto glowing = std::find_if(objectId_.begin() + 1, objectId_.end(),
                                      [this](int item) { return item != 0 && pos(refid({item})).glow; });
    const Item selected{glowing == objectId_.end() ? 0 : *glowing};
    std::stable_partition(objectId_.begin() + 1, objectId_.end(), [](int item) { return item != 0; });
    layOut();
    if (selected.number != 0)
        glow(selected);
    else
        fillnull();
}

void InventoryBar::placeobj(int slot)
{
    if (const int item = objectId_[size_t(slot)]; item != 0)
        icon({item}).moveTo(pos(slot).geometry.position());
}

void InventoryBar::layOut()
{
    const int shift = slotsPerPage * scount1_;
    for (int slot = 1; slot <= layout_.slotCount; ++slot) {
        // On page 1 the shift is 5: slots 1 to 5 are parked, slot 6 takes the place of slot 1, and
        // slot 11 that of slot 6.
        pos(slot).moveTo(slot <= shift ? layout_.parked : resting_[size_t(slot - shift)]);
        placeobj(slot);
    }
    checkout();
}

void InventoryBar::checkout()
{
    const size_t firstOfNextPage = size_t(slotsPerPage) * size_t(scount1_ + 1) + 1;
    setArrow(layout_.next, layout_.nextBlocker, scount1_ < layout_.lastPage && objectId_[firstOfNextPage] != 0);
    // A first page that is just full counts as having switched the next arrow off.
    if (scount1_ == 0 && objectId_[slotsPerPage] != 0 && objectId_[firstOfNextPage] == 0)
        room_.child(layout_.next).geometry.alpha = layout_.switchedOffAlpha;
    setArrow(layout_.previous, layout_.previousBlocker, scount1_ > 0);
}

void InventoryBar::setArrow(const std::string& arrow, const std::string& blocker, bool enabled)
{
    qreal& alpha = room_.child(arrow).geometry.alpha;
    // Full brightness is the sign that the arrow was on, and just then it drops to the
    // switched-off look; an arrow already dim keeps its value.
    alpha = enabled ? 1 : alpha == 1 ? layout_.switchedOffAlpha : alpha;
    room_.child(blocker).setVisible(!enabled);
}

} // namespace pindle
