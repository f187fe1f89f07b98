/*
 * Joins a room's flags, inventory bar and shell. A tapped pickup is hidden, flagged as taken and
 * then passed to pickUp(). Calls on the shell look it up first and do nothing when there is none.
 */
#include "room/room.h"

namespace pindle {

Room::Room(int level, Pickups pickups, InventoryBar::Layout bar, int itemCount)
    : level_(level), pickups_(std::move(pickups)), bar_(*this, std::move(bar), itemCount)
{
}

void Room::offer(Clip& holder, Item item)
{
    Clip& pickup = holder.child(pickups_.prefix, item.number);
    pickup.takesChildrenTaps = true;
    pickup.arm(pickups_.event, pickups_.handler, [this, item](const PointerEvent& event) {
        event.clip.hide();
        set(pickups_.taken(item.number));
        // The flag is set by now, so an override of pickUp() already finds the item taken.
        pickUp(item);
    });
    if (isTaken(item))
        pickup.hide();
}

void Room::goToScene(std::string_view label)
{
    if (!isWon_)
        gotoAndStop(label);
}

void Room::interAdFun()
{
    if (Shell* shell = this->shell())
        shell->interAdFun();
}

void Room::win()
{
    Shell* shell = this->shell();
    // Without a shell the room is not marked as won. With one, the mark is set before the rest,
    // and a second call ends here.
    if (!shell || std::exchange(isWon_, true))
        return;
    shell->hideOptions();
    shell->scoreFunc(level_);
    if (level_ < levelCount)
        shell->incFunc();
    delay(400ms, [this] { tweeningFunc(); });
}

void Room::tweeningFunc()
{
    // Looked up afresh, because the room may have been left during the delay.
    if (Shell* shell = this->shell())
        shell->showScreen(level_ < levelCount ? "escapepage" : "scorepage");
}

void Room::startClock()
{
    if (Shell* shell = this->shell())
        shell->startClock(level_);
}

void Room::showOphide(bool shown)
{
    if (Shell* shell = this->shell())
        shell->showOphide(shown);
}

void Room::wireOwnOptions()
{
    child("option_btn").showsHandCursor = true;
    child("option_mc.mute_btn").gotoAndStop(shell() && shell()->mv ? 2 : 1);
}

} // namespace pindle
