// The engine of level 2: scenes around one hub, and one table of uses that every use target consults.
#pragma once

#include "room/scenes.h"
#include "room/steps.h"

namespace pindle {

/// Unlike a SceneRoom it never lets go of the held item, its back button acts at once, and its item panels are wired
/// by the hub's script and wait below the stage while they are closed.
class HubRoom : public Room {
public:
    struct Panel {
        Item item;
        int number; ///< Of `panel<number>_mc` and its button `close<number>`.
        /// The close rows that change the icon's look or use the item up. Paths lead down from the panel.
        Step onClose;
    };

    /// A row of the item use table. It fires from whichever use target is pressed while its conditions hold.
    struct Use {
        Item item;
        /// Where the item goes, and the frame on which that waits for it. A clip of a scene is absent in all others.
        steps::Path clip;
        int frame = 1;
        Flag done;
        /// Runs once the item has been used up. Paths lead down from the room.
        Step then;
    };

    /// A level's whole content. Frame 1 is the hub, and the last frame wins it.
    struct Row {
        int level;
        int itemCount;
        Scenes::Map map;
        std::vector<Panel> panels;
        std::vector<Use> uses;
        /// Restores what the last frame shows.
        Step onEnd;
    };

    explicit HubRoom(const Row& row);

    /// Fires the row of the held item, if it has one that holds.
    void Allhit_fun();

private:
    void entered(int frame) override;
    void enterHub();
    void selectFun(Item item);
    void closePanel(const Panel& panel);
    /// Returns the panel's clip.
    Clip& showPanel(const Panel& panel, bool shown);

    std::vector<Panel> panels_;
    std::vector<Use> uses_;
    Step onEnd_;
    Scenes scenes_;
    Item dummy_;        ///< The item selected last, even if it has been used up since.
    bool game_ = false; ///< The once-only start-up has run.
    bool p1_ = false;   ///< An item panel is open.
};

namespace steps {

/// Makes a press on the clip consult the item use table of a HubRoom.
Step useTarget(const Path& path);

} // namespace steps
} // namespace pindle
