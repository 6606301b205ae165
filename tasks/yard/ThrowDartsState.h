/// A prisoner throws darts at the board.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class Dart;
class DartsObject;

class ThrowDartsState final : public PrisonerTaskState {
public:
    ThrowDartsState(Prisoner& prisoner, DartsObject* dartsObject, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    void StartThrowing();
    void TakeDart();
    void OnAnimationEvent(AnimationEvent event);

    DartsObject* _dartsObject;
    // Throws still to make, drawn at construction; at zero, further events are ignored.
    int _throwCount;
    // The dart last taken from the board, which the next throw sends off.
    Ref<Dart> _dart;
};
