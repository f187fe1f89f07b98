/*
 * Joins the item engine to the scene engine: ItemRoom gets its manner and Scenes its controls from
 * the constants here, and entered passes every frame on to Scenes.
 */
#include "rooms_second/scene_item_room.h"

namespace pindle {
namespace {

constexpr ItemRoom::Manner manner{.tapEvent = On::click,
                                  .startDelay = 100ms,
                                  .panelShown = {580, 330},
                                  .panelGone = {580, 1500},
                                  .clearsGlowsOnOpening = true,
                                  .lastPage = 5,
                                  .switchedOffAlpha = 0.58};

Scenes::Controls controls()
{
    return {.backButton = "back_btn",
            .backEvent = On::press,
            .backDelay = 0ms,
            .zoomAreaPrefix = "zss",
            .zoomAreaEvent = On::click};
}

} // namespace

SceneItemRoom::SceneItemRoom(Row row)
    : ItemRoom(row.level, std::move(row.items), manner), scenes_(*this, controls(), std::move(row.map))
{
}

void SceneItemRoom::entered(int frame)
{
    stop();
    // Starting and wiring the options belong to frame 1, so moving to another scene does not
    // repeat them.
    if (frame == 1) {
        scheduleStart();
        wireOwnOptions();
    }
    scenes_.entered();
}

} // namespace pindle
