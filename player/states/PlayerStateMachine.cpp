/*
 * Builds a fresh state object for each change, so nothing such as a half-finished action carries
 * over from the state before. The shared services come from Init, which must run before the first
 * Start call, because those calls dereference the stored pointers.
 */
#include "player/states/PlayerStateMachine.h"

#include "player/states/EmptyHandState.h"
#include "player/states/TrayInteractionState.h"

void PlayerStateMachine::Init(PlayerObjectsInteractor& interactor, GUIFoodPanel& foodPanel, GameObjectPool& pool,
                              const FoodsConfig& config) {
    _playerInteractor = &interactor;
    _foodPanel = &foodPanel;
    _pool = &pool;
    _foodsConfig = &config;
}

void PlayerStateMachine::StartEmptyHandState() {
    ChangeState(Make<EmptyHandState>(*_playerInteractor));
}

void PlayerStateMachine::StartHoldingObjectState() {
    ChangeState(Make<HoldingObjectState>(*_playerInteractor));
}

void PlayerStateMachine::StartActionState() {
    ChangeState(Make<PlayerActionState>(*_playerInteractor));
}

void PlayerStateMachine::StartFightState() {
    ChangeState(Make<FightingState>(*_playerInteractor));
}

void PlayerStateMachine::StartTrayInteraction(Tray& tray, const FoodTaskData& data,
                                              IFoodTaskController* taskController) {
    // The order's data and the task controller belong to this one state. The controller may be
    // null, and the state checks for that before each use.
    ChangeState(
        Make<TrayInteractionState>(*_playerInteractor, tray, data, *_foodPanel, *_pool, *_foodsConfig, taskController));
}
