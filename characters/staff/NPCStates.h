/// What Brit and the boss do: wander between their points, watch the player, and talk to him.
#pragma once

#include <string_view>

#include "characters/staff/NPCTargetObserver.h"
#include "characters/staff/StaffMovingState.h"

class NPCAnimator;
class NPCIdleContext;
class NPCStateFactory;

// The outer state while he is not in a dialogue. Its inner state is either an activity or watching
// the player.
class NPCChillingState final : public BasicState {
public:
    NPCChillingState(NPCIdleContext& context, NPCStateFactory& factory, NPCInteractor& interactor,
                     PlayerObjectsInteractor& player);

    void OnEnter() override;
    void OnExit() override;

private:
    void StartNextActivity();
    void OnObservingStatusChanged(bool shouldObserve);

    NPCIdleContext& _context;
    NPCStateFactory& _factory;
    // Its callback points back into this state, so `OnExit` must switch it off.
    NPCTargetObserver _targetObserver;
};

// A visit to one place in two inner states: the walk, then the timed stay.
class NPCIdleInPointState final : public BasicState {
public:
    NPCIdleInPointState(Vec3 targetPosition, NPCStateFactory& stateFactory, Callback<> onComplete)
        : _targetPosition(targetPosition), _stateFactory(stateFactory), _onComplete(std::move(onComplete)) {}

    void OnEnter() override;

private:
    void OnArrived();

    Vec3 _targetPosition;
    // Builds both inner states, so it must outlive this one.
    NPCStateFactory& _stateFactory;
    // Handed to the timed stay, which calls it when the visit is over.
    Callback<> _onComplete;
};

// Supplies the staff's walking animation; the movement itself and the arrival come from the base.
class NPCMovingState final : public StaffMovingState {
public:
    NPCMovingState(NavAgent& agent, NPCAnimator& animator, Vec3 targetPosition, Callback<> onComplete)
        : StaffMovingState(agent, targetPosition, std::move(onComplete)), _animator(animator) {}

private:
    void PlayWalk() override;

    NPCAnimator& _animator;
};

// Plays the idle animation and never ends by itself; the subclasses add a timer or a turn to the
// player.
class NPCIdleState : public BasicState {
public:
    explicit NPCIdleState(NPCAnimator& animator) : _animator(animator) {}

    void OnEnter() override;

protected:
    NPCAnimator& _animator;
};

// Idles for a set time, then reports once. Leaving it earlier stops the countdown, so the callback
// does not run.
class NPCIdleWithTimerState final : public NPCIdleState {
public:
    NPCIdleWithTimerState(NPCAnimator& animator, float seconds, Callback<> onComplete)
        : NPCIdleState(animator), _seconds(seconds), _onComplete(std::move(onComplete)) {}

    void OnEnter() override;

private:
    float _seconds;
    Callback<> _onComplete;
};

// Idles with his face to the target until replaced. It has no callback, since the observer in the
// chilling state decides when it ends.
class NPCObservingState final : public NPCIdleState {
public:
    NPCObservingState(NPCAnimator& animator, SceneObject& body, SceneObject& target)
        : NPCIdleState(animator), _body(body), _target(target) {}

    void OnEnter() override;

private:
    void Tick(float deltaTime) override;

    // Held by reference, so each tick reads where the target is now and not where it was on entry.
    SceneObject& _body;
    SceneObject& _target;
};

// Takes only the animator from the idle state: its `OnEnter` does not call the base one, so the
// talk trigger is not preceded by the idle one.
class NPCDialogueState final : public NPCIdleState {
public:
    NPCDialogueState(NPCAnimator& animator, SceneObject& body, SceneObject& target)
        : NPCIdleState(animator), _body(body), _target(target) {}

    void OnEnter() override;

private:
    SceneObject& _body;
    SceneObject& _target;
};
