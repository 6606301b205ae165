/// Turns a prisoner's queued action into the state that carries it out. One serves all prisoners.
#pragma once

#include <memory>

#include "characters/behavior/IPrisonerState.h"
#include "characters/behavior/PrisonerRegularAction.h"
#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class FactoryController;
class FirstPersonController;
class IDuelFightersProvider;
class IFightUnitHandler;
class InventoryController;
class IRehabilitationSource;
class PlayerCombatController;
class PlayerObjectsInteractor;
class PrisonController;
class Prisoner;
class PrisonerBehaviorController;
struct ReplicaConfig;
enum class ActionTaskType;

// Holds nothing that belongs to one prisoner, which lets one factory serve them all; what differs
// comes in through the arguments.
class PrisonerBehaviorsFactory final : public Component {
public:
    // Not set by Init, so it has to be assigned separately before the first CreateBehavior. States
    // get pointers to lines inside it, so it must outlive them.
    const ReplicaConfig* replicaConfig = nullptr;

    /// All of these must live as long as the scene.
    void Init(PrisonController& prisonController, FirstPersonController& player,
              PlayerObjectsInteractor& playerObjectsInteractor, IFightUnitHandler& fightUnitHandler,
              InventoryController& inventoryController, PlayerCombatController& playerCombatController,
              IRehabilitationSource& rehabilitationSource, FactoryController& factoryController,
              IDuelFightersProvider& duelFightersProvider);

    // Throws std::out_of_range for an action that has no state. onComplete is not used for Idle
    // and Release.
    std::shared_ptr<IPrisonerState> CreateBehavior(PrisonerBehaviorController& controller, PrisonerRegularAction action,
                                                   Callback<> onComplete);
    // Bypasses the regular actions: the task type is passed straight to the state, and the
    // controller's queue is not touched.
    std::shared_ptr<IPrisonerState> CreatePerformTaskActionState(Prisoner& prisoner, ActionTaskType type,
                                                                 Callback<> onComplete);

private:
    // Borrowed, like the pointers below, and null until Init.
    PrisonController* _prisonController = nullptr;
    FirstPersonController* _player = nullptr;
    PlayerObjectsInteractor* _playerObjectsInteractor = nullptr;
    IFightUnitHandler* _fightUnitHandler = nullptr;
    InventoryController* _inventoryController = nullptr;
    PlayerCombatController* _playerCombatController = nullptr;
    FactoryController* _factoryController = nullptr;
    IDuelFightersProvider* _duelFightersProvider = nullptr;
};
