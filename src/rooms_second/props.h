// The kinds of prop that only levels 5 to 9 have. Their own tap targets answer a click.
#pragma once

#include "room/props.h"

namespace pindle {

/// Opens one way, on a click, and offers its items on frame 2.
class Container : public StagedFixture {
public:
    struct Row {
        std::string handle = "zs";
        std::vector<Item> offers;
        Step onOpen; ///< At the click.
    };

    explicit Container(const Row& row);
};

/// Opens and closes on alternate clicks of `zs1`, and comes back as it was left. A gated drawer is locked on frame 1
/// until its gate is set, and toggles between frames 2 and 3. Either way the items lie on frame 2.
class Drawer : public StagedFixture {
public:
    struct Row {
        Flag toggle; ///< Set while the later of its two frames shows.
        std::vector<Item> offers;
        std::optional<Flag> gate;
    };

    explicit Drawer(const Row& row);
};

/// In an item's panel: a click on `zs` shows frame 2, and gives the item's icon its second look.
class IconMirror : public StagedFixture {
public:
    struct Row {
        Item item;
    };

    explicit IconMirror(const Row& row);
};

/// Wins the level on its last frame.
class ExitClip : public OneShotAnimation {
public:
    struct Row {
        int last;
        Step then;
    };

    explicit ExitClip(const Row& row);
};

} // namespace pindle
