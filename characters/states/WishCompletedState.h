/// A prisoner thanks whoever gave him what he asked for.
#pragma once

#include "characters/states/PrisonerState.h"

class PickableObject;

class WishCompletedState final : public PrisonerState {
public:
    // The state reports itself busy at the given location. Leaving before the gesture ends drops
    // the callback.
    WishCompletedState(Prisoner& prisoner, StateType location, SceneObject& lookingTarget, Callback<> callback,
                       PickableObject* pickableObject);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnThanked();

    Ref<SceneObject> _lookingTarget;
    Callback<> _callback;
    // May be null. It is read once, on entry, to choose the gesture.
    Ref<PickableObject> _pickableObject;
    bool _isActive = false;
};
