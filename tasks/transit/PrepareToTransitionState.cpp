/*
 * Sends a prisoner to his waiting point and turns him towards the door he is to go through. With a
 * delay he first stands idle for a random countdown, and WalkToWaitingPoint takes over when it
 * ends. Each path leads to OnArrived, the one place that completes the state.
 */
#include "tasks/transit/PrepareToTransitionState.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "world/doors/Door.h"
#include "world/places/PrisonersCollectionArea.h"

PrepareToTransitionState::PrepareToTransitionState(Prisoner& prisoner, PrisonersCollectionArea& idleContext,
                                                   SceneObject* targetTransform, bool isWithDelay,
                                                   Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted), {true, StateType::InCell}),
      _idleContext(idleContext),
      _targetTransform(targetTransform),
      _isWithDelay(isWithDelay) {}

void PrepareToTransitionState::OnEnter() {
    if (!_isWithDelay) return WalkToWaitingPoint();
    const PrisonerConfig& config = _prisoner->Config();
    // The delay is drawn anew on each entry, so prisoners with the same range need not set off
    // together.
    StartCountdown(Random::Range(config.minDelayToTransitionPreparing, config.maxDelayToTransitionPreparing),
                   Then(&PrepareToTransitionState::WalkToWaitingPoint));
    StandIdle();
}

void PrepareToTransitionState::WalkToWaitingPoint() {
    // A missing point skips only the walk: he still turns to the door and completes.
    if (!_targetTransform) return OnArrived();
    WalkTo(_targetTransform->Position(), Then(&PrepareToTransitionState::OnArrived));
}

void PrepareToTransitionState::OnArrived() {
    Face(_idleContext.TargetDoor().Node().Position());
    _onCompleted();
}
