/// A prisoner walks to his waiting point before a door, perhaps after dawdling a little.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class PrisonersCollectionArea;
class SceneObject;

class PrepareToTransitionState final : public PrisonerTaskState {
public:
    /// Without a point he waits where he is.
    PrepareToTransitionState(Prisoner& prisoner, PrisonersCollectionArea& idleContext, SceneObject* targetTransform,
                             bool isWithDelay, Callback<> onCompleted);

    void OnEnter() override;

private:
    void WalkToWaitingPoint();
    void OnArrived();

    PrisonersCollectionArea& _idleContext;
    SceneObject* _targetTransform;
    bool _isWithDelay;
};
