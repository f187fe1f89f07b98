// The inventory bar of every room: items in slots without gaps, shown five at a time.
#pragma once

#include "display/clip.h"
#include "room/flags.h"

#include <set>

namespace pindle {

class InventoryBar {
public:
    /// What differs between the rooms' bars.
    struct Layout {
        std::string bar, iconPrefix;
        std::string next, previous, nextBlocker, previousBlocker;
        int slotCount = 15;
        int lastPage = 1; ///< The last that the arrows reach, counted from 0.
        QPointF parked{0.45, -428.6};
        /// An arrow that has been switched off, as against one that has never been on.
        qreal switchedOffAlpha = 0.58;
    };

    InventoryBar(Clip& room, Layout layout, int itemCount);

    /// Captures the slots' places and wires the arrows. An item is selected by its icon, or by the slot around it.
    void start(On event, const std::function<void(Item)>& select);

    /// Into the first free slot. An item enters the bar only once.
    void add(Item item);
    /// For good, closing the gap. Does nothing for an item that is not in the bar.
    void useUp(Item item);
    bool holds(Item item) const { return refid(item) != 0; }
    bool hasUsedUp(Item item) const { return usedUp_.contains(item); }
    /// The number of the item's slot, or 0.
    int refid(Item item) const;
    int itemCount() const { return itemCount_; }

    Clip& icon(Item item) const;
    Clip& pos(int slot) const;
    /// An icon is away while its panel is open. A used-up item never comes back.
    void setAway(Item item, bool away);
    bool isAway(Item item) const { return away_.contains(item); }

    /// Marks the item, and no other, as selected.
    void glow(Item item);
    void fillnull();

    void movenext_inv();
    void moveprev_inv();

private:
    int getfreespace() const;
    void move_inv();
    void placeobj(int slot);
    void layOut();
    /// Switches each arrow on or off by whether it has a page to go to.
    void checkout();
    void setArrow(const std::string& arrow, const std::string& blocker, bool enabled);

    Clip& room_;
    Layout layout_;
    int itemCount_;
    std::vector<int> objectId_;    ///< By slot, from 1; 0 is an empty slot.
    std::vector<QPointF> resting_; ///< By slot, from 1.
    int scount1_ = 0;              ///< The page shown.
    std::set<Item> usedUp_, away_;
};

} // namespace pindle
