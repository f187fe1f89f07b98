// The engine of levels 1, 3 and 4: scenes, a held item, and item panels that appear at once.
#pragma once

#include "room/scenes.h"
#include "room/steps.h"

namespace pindle {

class SceneRoom : public Room {
public:
    struct Panel {
        Item item;
        int number; ///< Of `panel<number>_mc` and its button `close<number>`.
        /// Wires the content. In both steps, paths lead down from the panel.
        Step onOpen;
        /// The close rows that change the icon's look or use the item up. The icon is back in the bar by then.
        Step onClose;
    };

    /// A level's whole content. Its frames are "pg1", "s1" … and "end", which wins it.
    struct Row {
        int level;
        int itemCount;
        bool showsBackdrop = true;
        Scenes::Map map;
        std::vector<Panel> panels;
    };

    explicit SceneRoom(const Row& row);

    /// Also lets go of a plain item that is held.
    void useUp(Item item) override;
    /// Uses up every item whose `mi` flag is set.
    void moveinventory();
    const Scenes& scenes() const { return scenes_; }

private:
    void entered(int frame) override;
    void enterMainView();
    void inventobjfun(Item item);
    void objvarfunc();
    const Panel* panelOf(Item item) const;
    void openPanel(const Panel& panel);
    void closePanel(const Panel& panel);
    void showPanel(const Panel& panel, bool shown);

    std::vector<Panel> panels_;
    bool showsBackdrop_;
    Scenes scenes_;
    bool gamestart_ = false;
    bool panel_ = false; ///< An item panel is open.
};

namespace steps {

inline constexpr char backButton[] = "/back_btn";

/// The receptacle rule: if the item is held, uses it up, clears the glows and does the step; otherwise nothing at all.
Step takes(Item item, const Step& step);

/// Sends a fixture to frame 2 and plays its child `swing`: a door or lid that rests open on its own frame 1, so that a
/// fixture which is only restored does not open all over again.
Step swingOpen(const Path& path);

} // namespace steps
} // namespace pindle
