/// The parts of the running game scene that the automatic player reads. They last until the scene is unloaded.
#pragma once

#include <optional>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "world/population/PrisonersGenerator.h"

class BuildingsController;
class DataProvider;
class Door;
class FirstPersonController;
class GUIHUDView;
class GameInitializeController;
class InventoryController;
class PlayerCombatController;
class PlayerInputTuner;
class PlayerObjectsInteractor;
class PrisonController;
class PrisonRoom;
class TasksController;

namespace Playtest {

/// When the game scene goes, and whatever was found in it with it.
Event<>& OnGameUnloaded();

struct PlayedGame {
    /// None until the game scene has started.
    static std::optional<PlayedGame> Find();

    /// He can walk and look: no screen, dialogue or cut scene holds him.
    bool IsPlayerFree() const;
    const PrisonRoom* Room() const;
    Vec3 Feet() const;
    Vec3 Eyes() const;
    const std::vector<Ref<Prisoner>>& Prisoners() const;

    GameInitializeController& root;
    FirstPersonController& body;
    PlayerInputTuner& inputTuner;
    PlayerObjectsInteractor& hands;
    PlayerCombatController& combat;
    GUIHUDView& hud;
    TasksController& tasks;
    PrisonController& prison;
    PrisonersGenerator& population;
    InventoryController& inventory;
    BuildingsController& buildings;
    DataProvider& data;
    /// Every door of the prison, as the game holds them.
    std::vector<Door*> doors;
};

} // namespace Playtest
