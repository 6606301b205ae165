/*
 * Switches every pair of the 32 layers off, then switches on the listed ones, so a layer that is
 * not named here, such as `Marker`, meets nothing.
 */
#include "foundation/GameLayers.h"

#include "platform/physics/Physics.h"

void GameLayers::SetUpMatrix() {
    const auto meet = [](int layer, std::initializer_list<int> others) {
        for (int other : others) Physics::SetLayersMeet(layer, other, true);
    };
    for (int first = 0; first < 32; ++first) {
        // Starting at `first` visits each pair once, a layer with itself included.
        for (int second = first; second < 32; ++second) Physics::SetLayersMeet(first, second, false);
    }
    meet(Player, {Default, Door, Blocker, Interactable, Character, RoomVolume, PlayerVolume});
    meet(Character, {RoomVolume});
    for (int item : {Item, UnaimableItem}) meet(item, {Default, Door, Blocker, Interactable, Item, RoomVolume});
    meet(CellTracker, {CellEntrance});
}
