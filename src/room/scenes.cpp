/*
 * Sets up a scene as its frame is entered and moves between scenes by label. Entering pushes the
 * scene's way back, arms its links and then runs its script; the back button pops one label and
 * goes there.
 */
#include "room/scenes.h"

#include <algorithm>

namespace pindle {

Scenes::Scenes(Room& room, Controls controls, Map map)
    : room_(room), controls_(std::move(controls)), map_(std::move(map))
{
}

void Scenes::entered()
{
    const auto scene = std::ranges::find(map_.scenes, room_.currentLabel(), &Scene::label);
    if (scene == map_.scenes.end())
        return;

    // With A leading back to main and B to A, visiting A then B stacks main, A. Going back pops A,
    // and entering A pushes main again: main, main.
    if (!scene->back.empty())
        backArray_.push_back(scene->back);
    pgappFunc(*scene);

    if (room_.currentFrame() == 1) {
        for (size_t index = 0; index < map_.bg1array.size(); ++index)
            link("startfun1", "hit" + std::to_string(index + 1), On::press, map_.bg1array[index]);
    }
    for (const int area : scene->zoomAreas) {
        link("zoomshot2", controls_.zoomAreaPrefix + std::to_string(area) + controls_.zoomAreaSuffix,
             controls_.zoomAreaEvent, map_.zoomarray.at(area));
    }
    scene->script({room_, room_});
}

void Scenes::pgappFunc(const Scene& scene)
{
    Clip& backButton = room_.child(controls_.backButton);
    backButton.setVisible(!scene.back.empty());
    backButton.arm(controls_.backEvent, "back_fun", [this] { back_fun(); });
}

void Scenes::link(const std::string& handler, const std::string& name, On event, const std::string& label)
{
    room_.child(name).arm(event, handler, [this, label] { room_.goToScene(label); });
}

void Scenes::back_fun()
{
    if (controls_.backDelay > 0ms)
        room_.delay(controls_.backDelay, [this] { back1func(); });
    else
        back1func();
}

void Scenes::back1func()
{
    if (backArray_.empty())
        return;
    // Taken off before the move, because the scene entered pushes a label of its own if it has a
    // way back.
    const std::string label = std::move(backArray_.back());
    backArray_.pop_back();
    room_.goToScene(label);
}

} // namespace pindle
