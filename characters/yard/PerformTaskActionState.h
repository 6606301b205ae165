/// A wish comes true: the prisoner takes what he was given, thanks the player, and goes to use it.
#pragma once

#include "characters/states/PrisonerState.h"
#include "foundation/config/prisoners/ActionTaskData.h"

class InventoryController;
class PickableObject;
class PrisonController;

class PerformTaskActionState final : public PrisonerState {
public:
    PerformTaskActionState(Prisoner& prisoner, SceneObject& player, PrisonController& prisonController,
                           InventoryController& inventoryController, ActionTaskType taskType, Callback<> onComplete);

    void OnEnter() override;
    void OnExit() override;

private:
    /// What he thanks for, if he keeps it in hand.
    PickableObject* TakeObject();
    void UndoTaking();
    void SetWearingGloves(bool isWearing);
    void StartActivity();
    void Complete();

    SceneObject& _player;
    PrisonController& _prisonController;
    InventoryController& _inventoryController;
    ActionTaskType _taskType;
    Callback<> _onComplete;
    /// Once the activity has started, its own exit gives things back.
    bool _isThanking = false;
};
