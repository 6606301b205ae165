/// The base of the states that act out a task, with the moves that they share.
#pragma once

#include <string>
#include <vector>

#include "characters/behavior/IPrisonerState.h"
#include "characters/interaction/ExpectedObject.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/PrisonerState.h"
#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/patterns/IState.h"
#include "tasks/model/Subscriptions.h"

class IStateEventsHandler;
class PickableObject;
class SceneObject;
struct DialogueData;

class PrisonerTaskState : public PrisonerState {
public:
    /// Ends the subscriptions, the countdown and the inner state. It can run twice, and so can its overrides.
    void OnExit() override;

protected:
    using Trigger = PrisonerAnimatorTrigger;

    static constexpr PrisonerTaskStatus AtEase{false, StateType::InCell};

    PrisonerTaskState(Prisoner& prisoner, Callback<> onCompleted, PrisonerTaskStatus status = AtEase);
    PrisonerTaskState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted,
                      PrisonerTaskStatus status = AtEase);

    /// Sends an event about him to the handler that the state was made with.
    template <class BehaviorEvent, class... Details>
    void Report(Details&&... details) {
        _eventsHandler->StateSentEvent(*this, BehaviorEvent(*_prisoner, details...));
    }

    void PlayInOrder(std::vector<Trigger> triggers, Callback<> onPlayed);
    /// Runs `action` at one marked moment of a clip.
    Callback<AnimationEvent> At(AnimationEvent moment, Callback<> action);
    void MakeFace(PrisonerFaceTrigger face);
    void RelaxFace();
    /// Replaces the inner state with his thanks.
    void Thank(SceneObject& giver, Callback<> onThanked);

    Vec3 Position() const { return _prisoner->Node().Position(); }
    void AlignWith(const SceneObject& spot);
    void SnapTo(const SceneObject& spot);
    void SetAgentEnabled(bool isEnabled);
    /// Off the navigation mesh, and in nobody's way.
    void SetSeated(bool isSeated);
    /// Where he waits outside his cell.
    Vec3 FreeSpot() const;

    void ShowNeed();
    void HideNeed();
    void AskFor(ExpectedObject object, const DialogueData* line = nullptr);
    void StopAsking();
    void SetCensored(bool isCensored);
    /// Clears his need and reports the end.
    void CompleteNeed();
    /// Logs `text` followed by his name.
    void LogState(const std::string& text) const;

    PickableObject* HeldObject() const;
    void DropHeldObject();
    /// It slips from his hand.
    void LetHeldObjectFall();
    /// It is used up, and goes back to where it came from.
    void CollectHeldObject();
    static void Attach(SceneObject& object, SceneObject& container);

    Ref<IStateEventsHandler> _eventsHandler;
    Callback<> _onCompleted;
    Subscriptions _subscriptions;
};

/// A state that a fight exits, and that then decides for itself where to go on.
class ResumableTaskState : public PrisonerTaskState, public ICombatSuspendable {
public:
    void OnSuspendWithCombat() override { OnExit(); }

protected:
    using PrisonerTaskState::PrisonerTaskState;
};
