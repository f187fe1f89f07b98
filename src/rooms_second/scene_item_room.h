// Level 5's engine: the scenes and back stack of the first four levels, with the items of the last four.
#pragma once

#include "room/scenes.h"
#include "rooms_second/item_room.h"

namespace pindle {

class SceneItemRoom : public ItemRoom {
public:
    struct Row {
        int level;
        Scenes::Map map;
        Items items;
    };

    explicit SceneItemRoom(Row row);

private:
    void entered(int frame) override;

    Scenes scenes_;
};

} // namespace pindle
