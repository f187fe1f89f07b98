// Level 2, the seaside bedroom: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level2 {

constexpr Item scallopHandle{1}, net{2}, scissors{3}, deskKey{4}, battery{5}, card{6}, book{7}, starfishHandle{8},
    phone{9}, basket{10}, purse{11};

constexpr Flag regattaSeen = flags::a(30);

// Inside the item panels
constexpr Flag bookOpened = flags::a(10);
constexpr Flag phoneTurnedOver = flags::a(11);
constexpr Flag purseOpened = flags::a(12);
constexpr Flag batteryFitted = flags::a(18);
constexpr Flag ropeCut = flags::a(19);
constexpr Flag callMade = flags::a(21);

/// The frames of the phone in its panel, and of its icon.
enum PhoneFrame { bayEmpty = 2, batteryGoingIn, keypadLit, ringing, answered };
/// The frames of the basket in its panel, and of its icon.
enum BasketFrame { tied = 1, cutting = 3, basketOpen };
/// The frame of the book and of the purse, and of their icons, once they have been opened.
constexpr int opened = 2;

constexpr char phoneInPanel[] = "/panel2_mc.phone_mc";
constexpr char basketInPanel[] = "/panel1_mc.bket_mc";

/// A holder shows frame 2 when it is opened. A timed one moves on by itself and offers its item on frame 3.
constexpr int simpleOpen = 2, timedOpening = 2, timedOpen = 3;
/// From this frame to its last, a simple holder's artwork moves from shut to open.
constexpr int swingingOpen = 3;

/// A place in the furniture that opens once and holds an item.
struct Place {
    Flag isOpen;
    int openFrame;
    const char* holder; ///< In the close views.
    const char* view;   ///< In the hub.
};

constexpr Place cupboard{flags::a(16), simpleOpen, "/drw_mc.open_mc", "/drw1_mc.open1_mc"};
constexpr Place deskDrawer{flags::a(8), timedOpen, "/drw_mc.open1_mc", "/drw1_mc.open_mc"};
constexpr Place seaChest{flags::a(3), simpleOpen, "/draw_mc.open1_mc", "/draw1_mc.open1_mc"};
constexpr Place aquarium{flags::a(4), timedOpen, "/fish_mc", "/fish1_mc"};
constexpr Place pillow{flags::a(5), simpleOpen, "/bilow_mc", "/bilow1_mc"};
constexpr Place bedDrawer{flags::a(6), simpleOpen, "/bdrw_mc.ope_mc", "/bilow1_mc.open1_mc"};
constexpr Place wardrobe{flags::a(20), simpleOpen, "/d_mc.op_mc", "/d1_mc.op_mc"};
constexpr Place leftDrawer{flags::a(7), timedOpen, "/draw_c.open_mc", "/draw1_c.open_mc"};
constexpr Place rightDrawer{flags::a(17), timedOpen, "/draw_c.open1_mc", "/draw1_c.open1_mc"};

constexpr Place places[] = {cupboard,  deskDrawer, seaChest,   aquarium,   pillow,
                            bedDrawer, wardrobe,   leftDrawer, rightDrawer};

} // namespace pindle::level2
