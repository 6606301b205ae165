/// The base of the states that act on one prisoner, with the moves that they all make.
#pragma once

#include "characters/behavior/IPrisonerState.h"
#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/states/BasicState.h"
#include "platform/math/Math.h"

/// An `OnExit` of your own calls this one, or `StopAll`.
class PrisonerState : public StateCore, public IPrisonerState {
public:
    bool IsBusy() const override { return _isBusy; }
    StateType Location() const override { return _location; }
    void OnExit() override { StopAll(); }

protected:
    using AnimationEvent = PrisonerAnimatorController::PrisonerAnimationEvent;

    explicit PrisonerState(Prisoner& prisoner, bool isBusy = true, StateType location = StateType::InCell);

    // These three replace the inner state. A walk to where he stands calls back before it returns.
    void WalkTo(Vec3 position, Callback<> onArrived,
                PrisonerAnimatorTrigger movingTrigger = PrisonerAnimatorTrigger::Moving,
                PrisonerAnimatorTrigger idleTrigger = PrisonerAnimatorTrigger::Idle0);
    void StandIdle();
    void IdleFor(float seconds, Callback<> onComplete);

    void Play(PrisonerAnimatorTrigger trigger, Callback<> onCompleted = {}, Callback<AnimationEvent> onEvent = {});
    /// Turns him about the vertical axis only.
    void Face(Vec3 point);
    /// To the events observers of his behaviour controller.
    void Send(const IBehaviorEvent& event);

    Ref<Prisoner> _prisoner;
    bool _isBusy;
    StateType _location;
};
