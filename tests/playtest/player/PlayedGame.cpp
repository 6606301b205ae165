/*
 * Gathers references to the parts of a started game scene and answers questions about the player's
 * state and place from them. Find collects the whole set at once, mostly through the
 * GameInitializeController, and the other methods read the live objects at each call. The
 * references are valid only while that scene is loaded, so a holder must let go at OnGameUnloaded
 * and call Find again later.
 */
#include "tests/playtest/player/PlayedGame.h"

#include "foundation/components/DoorContainer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/combat/PlayerCombatController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "world/construction/BuildingsController.h"
#include "world/inventory/InventoryController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/startup/GameInitializeController.h"

namespace Playtest {

Event<>& OnGameUnloaded() {
    return Scene::OnUnloaded();
}

std::optional<PlayedGame> PlayedGame::Find() {
    auto* root = Scene::IsStartingUp() ? nullptr : Scene::Find<GameInitializeController>();
    if (!root) return std::nullopt;
    // The values follow the order of the fields in the struct, so a new field needs its value at
    // the same position. The parts are dereferenced at once and must exist when startup is over.
    // The door list is a copy of pointers.
    return PlayedGame{*root,
                      *root->player,
                      *Scene::Find<PlayerInputTuner>(),
                      *root->objectsInteractor,
                      *root->combatController,
                      root->guiController->HUDView(),
                      root->TaskController(),
                      *root->prisonController,
                      *root->prisonersGenerator,
                      *root->inventoryController,
                      *root->buildingsController,
                      *root->dataProvider,
                      root->doorContainer->doors};
}

bool PlayedGame::IsPlayerFree() const {
    return body.IsActiveAndEnabled() && body.IsInputEnabled() && !combat.IsDefeat();
}

const PrisonRoom* PlayedGame::Room() const {
    return root.playerMovementTracker->CurrentRoom();
}

Vec3 PlayedGame::Feet() const {
    // Flattened, so it should be compared with other flattened points.
    return Math::Flat(body.Node().Position());
}

Vec3 PlayedGame::Eyes() const {
    return body.cameraPivot->Position();
}

const std::vector<Ref<Prisoner>>& PlayedGame::Prisoners() const {
    return population.Prisoners();
}

} // namespace Playtest
