// The engine of levels 6 to 9: one large picture that zooms onto hot spots, and a torch to search it by.
#pragma once

#include "rooms_second/item_room.h"

namespace pindle {

class ZoomRoom : public ItemRoom {
public:
    struct HotSpot {
        qreal factor;
        /// Takes the place of `factor` once the flag is set.
        std::optional<std::pair<Flag, qreal>> later;
        Step onTap;
    };

    /// One frame of the room, with a picture of its own. The steps are what a level adds to the engine's.
    struct Overview {
        std::vector<HotSpot> hotSpots; ///< From `hit1` on.
        On zoomEvent = On::press;
        std::string backButton = "back_btn";
        Step onEnter;
        Step onZoomIn;
        Step onBack;    ///< As the player starts to zoom out.
        Step onZoomOut; ///< As a prop or a lock does.
        Step onRest;    ///< When either has ended, with the hot spots and the torch back.
    };

    struct Torch {
        /// Once this is set, the torch comes back after every zoom-out.
        Flag flag;
        std::string cover; ///< The path of the darkness, which the torch puts away.
        std::optional<Flag> keepsCover;
    };

    /// A level's whole content.
    struct Row {
        int level;
        std::vector<Overview> overviews;
        std::optional<Torch> torch;
        /// `stop_mc` stays up after a zoom-out for a prop or a lock, until a cut-scene lowers it.
        bool leavesBlockerToProps = false;
        Items items;
    };

    explicit ZoomRoom(const Row& row);

    /// Zooms out for a prop or a lock.
    void backfunction1();
    /// Turns the torch on: the picture is seen only under `mask_mc`, which follows the pointer.
    void maskfun();
    void suspendTorch();
    /// While the view goes out they stay hidden, and come back with the overview.
    void showHotSpots(bool shown);

private:
    void entered(int frame) override;
    void startGame() override;
    const Overview& overview() const { return overviews_[size_t(currentFrame() - 1)]; }
    Cue cue() { return {*this, *this}; }
    void hitfun(int number);
    void backfun();
    void zoomOut(Action onEnd);
    void fun1();
    void fun2();

    std::vector<Overview> overviews_;
    std::optional<Torch> torch_;
    bool leavesBlockerToProps_;
    /// The picture's scale at rest.
    std::optional<QPointF> restingScale_;
    TimerId cto_ = 0; ///< The pending end of a zoom-in.
    bool zoomingOut_ = false;
};

namespace steps {

inline constexpr char blocker[] = "/stop_mc";

/// The path of a child of the room picture.
Path picture(const Path& child);
Step zoomOut();
Step torchOn();
Step torchOff();
Step showHotSpots(bool shown = true);

} // namespace steps
} // namespace pindle
