// Getting about in a room whose frames are its scenes: hot spots, zoom areas and the back stack.
#pragma once

#include "room/cue.h"

#include <map>

namespace pindle {

struct Scene {
    std::string label;
    /// Where the back button leads, whatever the way in. A scene with none hides the button.
    std::string back;
    std::vector<int> zoomAreas;
    /// Wires pickups and targets, and restores the fixtures: they are made afresh on every entry.
    Step script;
};

class Scenes {
public:
    /// What differs between the rooms that have scenes.
    struct Controls {
        std::string backButton;
        On backEvent;
        Duration backDelay;
        std::string zoomAreaPrefix, zoomAreaSuffix;
        On zoomAreaEvent;
    };

    struct Map {
        /// Where each hot spot of frame 1 leads, from `hit1` on.
        std::vector<std::string> bg1array;
        /// Where each zoom area leads, by its number.
        std::map<int, std::string> zoomarray;
        std::vector<Scene> scenes;
    };

    Scenes(Room& room, Controls controls, Map map);

    /// The room calls this on entering any frame. One that is no scene, such as the end frame, is left alone.
    void entered();
    const std::vector<std::string>& backArray() const { return backArray_; }

private:
    /// Shows and arms the back button for a scene that has a way back.
    void pgappFunc(const Scene& scene);
    void link(const std::string& handler, const std::string& name, On event, const std::string& label);
    void back_fun();
    void back1func();

    Room& room_;
    Controls controls_;
    Map map_;
    /// Never cleared: labels that are no longer needed stay below the top.
    std::vector<std::string> backArray_;
};

} // namespace pindle
