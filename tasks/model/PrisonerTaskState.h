/// What every state that acts out a task has: a prisoner, an inner state, one timer, and the moves that they share.
#pragma once

#include <string_view>
#include <vector>

#include "characters/behavior/IPrisonerState.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/interaction/ExpectedObject.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/patterns/IState.h"
#include "foundation/patterns/StateMachine.h"
#include "platform/tweens/Tween.h"
#include "tasks/model/Subscriptions.h"

class IBehaviorEvent;
class IStateEventsHandler;
class PickableObject;
class SceneObject;
struct DialogueData;

class PrisonerTaskState : public Object, public StateMachine<IState>, public IPrisonerState {
public:
    bool IsBusy() const final { return _status.isBusy; }
    StateType Location() const final { return _status.location; }

    /// Ends the subscriptions, the timer and the inner state. It can run twice, and so can its overrides.
    void OnExit() override;

protected:
    using Trigger = PrisonerAnimatorTrigger;
    using AnimationEvent = PrisonerAnimationEvent;

    static constexpr PrisonerTaskStatus AtEase{false, StateType::InCell};

    PrisonerTaskState(Prisoner& prisoner, Callback<> onCompleted, PrisonerTaskStatus status = AtEase);
    PrisonerTaskState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted,
                      PrisonerTaskStatus status = AtEase);

    // These two replace the inner state. A walk can arrive inside the call.
    void WalkTo(Vec3 place, Callback<> onArrived, Trigger idle = Trigger::Idle0, Trigger moving = Trigger::Moving);
    void Idle(PrisonerTaskStatus status = AtEase);

    void Play(Trigger trigger, Callback<> onPlayed = {}, Callback<AnimationEvent> onEvent = {});
    void PlayInOrder(std::vector<Trigger> triggers, Callback<> onPlayed);
    /// Runs `action` at one marked moment of a clip.
    Callback<AnimationEvent> At(AnimationEvent moment, Callback<> action);
    void MakeFace(PrisonerFaceTrigger face);
    void RelaxFace();
    /// Replaces a timer that is still running.
    void StartTimer(float seconds, Callback<> onElapsed);

    Vec3 Position() const;
    void AlignWith(const SceneObject& spot);
    void SnapTo(const SceneObject& spot);
    void TurnTowards(Vec3 point);
    void SetAgentEnabled(bool isEnabled);

    void ShowNeed();
    void HideNeed();
    void AskFor(ExpectedObject object, const DialogueData* line = nullptr);
    void StopAsking();
    /// Clears his need and reports the end.
    void CompleteNeed();
    void Send(const IBehaviorEvent& event);
    /// Logs `text` followed by his name.
    void LogState(std::string_view text) const;

    PickableObject* HeldObject() const;
    void DropHeldObject();
    /// What he holds is used up, and goes back where it came from.
    void CollectHeldObject();
    static void Attach(SceneObject& object, SceneObject& container);

    Ref<Prisoner> _prisoner;
    Ref<IStateEventsHandler> _eventsHandler;
    Callback<> _onCompleted;
    Subscriptions _subscriptions;

private:
    PrisonerTaskStatus _status;
    Tween _timer;
};

/// A state that a fight exits, and that then decides for itself where to go on.
class ResumableTaskState : public PrisonerTaskState, public ICombatSuspendable {
public:
    void OnSuspendWithCombat() override { OnExit(); }

protected:
    using PrisonerTaskState::PrisonerTaskState;
};
