// What levels 5 to 9 share: the 30-slot bar, a held item, sliding item panels and the item use table.
#pragma once

#include "room/steps.h"

namespace pindle {

class ItemRoom : public Room {
public:
    struct Panel {
        Item item;
        std::string name, closeButton;
        /// The close hook. The icon is back in the bar by then, unless the item has been used up.
        Step onClose;
    };

    /// A row of the item use table. Its steps run for the tapped target, so `self` is `hitstobj<target>`.
    struct Use {
        Item item;
        int target;
        Step effects;
        Condition needs;
    };

    /// Uses up one fixed item, once.
    struct Consume {
        Item item;
        Flag guard;
        Condition needs;
    };

    struct Items {
        int count;
        std::vector<Panel> panels;
        std::vector<Use> uses;
        std::vector<Consume> freefun; ///< From `freefun1` on.
        /// Runs on every pick-up, after the item's flag is set and before it enters the bar.
        Step onPickUp;
    };

    /// How levels 6 to 9 go about it. Level 5 has its own.
    struct Manner {
        On tapEvent = On::press; ///< Of pickups and use targets.
        Duration startDelay = 10ms;
        QPointF panelShown{531, 328}, panelGone{-1037, 328};
        /// Otherwise the slot of an examined item glows until its panel closes.
        bool clearsGlowsOnOpening = false;
        int lastPage = 3;
        qreal switchedOffAlpha = 0.5;
    };

    Clip& look(Item item) override;

    /// Makes a use target answer with `hitobject`.
    void wireTarget(Clip& target);
    /// Uses up the held item.
    void freeobject();
    void freefun(int number);
    /// Puts an item into the bar without a tap, and without the pick-up hook.
    void addstorage(Item item);

protected:
    ItemRoom(int level, Items items, const Manner& manner);

    /// The room calls this on each entry of its first frame. `startGame` follows after the manner's delay.
    void scheduleStart();
    /// Lowers the blockers; the first time, starts the level's clock.
    virtual void startGame();

private:
    void created() override;
    void pickUp(Item item) override;
    void selectfun(Item item);
    void openPanel(const Panel& panel);
    void closePanel(const Panel& panel);
    void showPanel(const Panel& panel, bool shown);
    void hitobject(Clip& target);
    void stobjfixed();

    Items items_;
    Manner manner_;
    std::optional<Item> dummy_;        ///< The held item.
    const Panel* panelvar1_ = nullptr; ///< The open panel.
    bool gamestart_ = false;
};

namespace steps {

inline constexpr char panelBlocker[] = "/panel_stop_mc";

/// Wires `hitstobj<number>` among the children of the cue's clip.
Step target(int number);
/// The same, and hides it if it has had its item.
Step targetUntilUsed(int number);
Step freeobject();
/// In a row of the item use table: sets the tapped target's `use` flag and uses the held item up. A target in a room
/// picture has to be hidden as well; one in a prop leaves with the prop's frame.
Step spend();
Step freefun(int number);
/// The item arrives in the bar without a tap, and counts as taken.
Step give(Item item);

} // namespace steps
} // namespace pindle
