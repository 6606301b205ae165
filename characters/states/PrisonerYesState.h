/// A prisoner nods to somebody.
#pragma once

#include "characters/states/PrisonerState.h"

class PrisonerYesState final : public PrisonerState {
public:
    PrisonerYesState(Prisoner& prisoner, SceneObject& lookingTarget, Callback<> callback);

    void OnEnter() override;
    void OnExit() override { _isActive = false; }

private:
    void OnNodded();

    Ref<SceneObject> _lookingTarget;
    Callback<> _callback;
    // True from entry to exit. The clip's completion can come after the exit, and this flag keeps
    // it from calling back then.
    bool _isActive = false;
};
