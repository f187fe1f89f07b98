// What every room is to its props and locks: flags, an inventory bar, and the way to the shell.
#pragma once

#include "display/clip.h"
#include "room/flags.h"
#include "room/inventory_bar.h"
#include "shell/shell.h"

#include <set>

namespace pindle {

class Room : public Clip {
public:
    /// How a generation of rooms names and takes its pickups.
    struct Pickups {
        std::string handler;
        std::string prefix;
        On event;
        Flag (*taken)(int item);
    };

    bool isSet(Flag flag) const { return flags_.contains(flag); }
    void set(Flag flag) { flags_.insert(flag); }
    void clear(Flag flag) { flags_.erase(flag); }

    InventoryBar& bar() { return bar_; }
    bool isTaken(Item item) const { return isSet(pickups_.taken(item.number)); }
    /// Wires the holder's pickup of the item, and hides it if the item has been taken.
    void offer(Clip& holder, Item item);
    virtual void useUp(Item item) { bar_.useUp(item); }
    /// The clip whose frame shows the item's current look in the bar.
    virtual Clip& look(Item item) { return bar_.icon(item); }

    /// A won room goes nowhere.
    void goToScene(std::string_view label);
    void interAdFun();
    /// Hands the level over to the shell, once.
    void win();
    bool isWon() const { return isWon_; }

protected:
    Room(int level, Pickups pickups, InventoryBar::Layout bar, int itemCount);

    /// Runs when a pickup has been tapped and hidden, and its flag set.
    virtual void pickUp(Item item) { bar_.add(item); }

    void startClock();
    void showOphide(bool shown);
    /// The options button in the room's own artwork, which opens nothing: the shell's lies over it.
    void wireOwnOptions();

private:
    /// Null once the room has been left: from then on it is over, and changes nothing outside itself.
    Shell* shell() const { return isOnStage() ? ancestor<Shell>() : nullptr; }
    void tweeningFunc();

    int level_;
    Pickups pickups_;
    InventoryBar bar_;
    std::set<Flag> flags_;
    bool isWon_ = false;
};

} // namespace pindle
