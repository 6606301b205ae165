/// A prisoner's top state machine: it runs queued actions, and lets fights, dialogues and rehabilitation cut in.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "characters/behavior/IPrisonerState.h"
#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/behavior/PrisonerRegularAction.h"
#include "characters/combat/IFighter.h"
#include "foundation/config/prisoners/ActionTaskData.h"
#include "foundation/patterns/Observator.h"
#include "foundation/patterns/StateMachine.h"
#include "platform/scene/Component.h"
#include "player/dialogues/IDialogueObject.h"

class DialogueController;
class DialogueState;
class IRehabilitationSource;
class PrisonerBehaviorController;
class PrisonerBehaviorsFactory;

// Watches what the prisoner's states report, passed on by StateSentEvent.
class IPrisonerBehaviorEventsObserver {
public:
    virtual ~IPrisonerBehaviorEventsObserver() = default;
    virtual void BehaviorControllerSentEvent(PrisonerBehaviorController&, const IBehaviorEvent&) {}
};

class IPrisonerBaseBehaviorObserver {
public:
    virtual ~IPrisonerBaseBehaviorObserver() = default;
    // Called after a fight or a dialogue has started or stopped, but not when rehabilitation
    // starts or one regular action follows another. The behaviour is not passed, so read
    // CurrentBehavior().
    virtual void PrisonerBehaviorControllerChangedBaseBehavior(PrisonerBehaviorController&) {}
};

// Regular actions and rehabilitation share the Regular behaviour; only fights and dialogues have
// one of their own. A fight may interrupt a dialogue, but a dialogue is refused during a fight.
class PrisonerBehaviorController final : public Component, public IStateEventsHandler, public IDialogueStateHandler {
public:
    /// Null when the wish is cleared.
    Event<const ActionTaskData*> OnActionTaskDataChanged;

    // Call it before any action, dialogue or rehabilitation: the pointers are null until then. The
    // factory and the rehabilitation source must outlive their use here.
    void Init(PrisonerBehaviorsFactory& behaviorsFactory, DialogueController& dialogueController,
              IRehabilitationSource& rehabilitationController);

    ::Prisoner& Prisoner() const;
    PrisonerBehavior CurrentBehavior() const { return _currentBehavior; }
    /// Null before the first action.
    IPrisonerState* GetCurrentState() const { return _stateMachine.CurrentState().get(); }
    // Not busy and in his cell while no state has run yet.
    PrisonerTaskStatus GetCurrentStatus() const;
    /// What the day's progress saves.
    std::string GetBehaviorId() const;

    /// Replaces the running state at once, without its completion; during a fight or a dialogue the action waits.
    void SetRegularBehavior(PrisonerRegularAction action);
    // Logs an error and changes nothing when a fight is already running.
    void StartCombatBehavior(const Fighters& attackers, EntryHit entryHit = {});
    /// Does nothing outside a fight.
    void StopCombatBehavior();
    // Drops the queued actions and the pending wish, then starts at once in the Regular behaviour
    // or else stays pending.
    void SetRehabilitationBehavior();
    void StartDialogue(SceneObject& target) override;
    void StopDialogue(const DialogueData* dialogueData, const DialogueOption* selectedOption) override;

    /// The pending yard wish.
    const std::optional<ActionTaskData>& CurrentTaskData() const { return _currentTaskData; }
    // An empty value clears the wish. Each call raises OnActionTaskDataChanged, even when nothing
    // differs.
    void SetActionTaskData(std::optional<ActionTaskData> data);
    /// Tells a prisoner who waits for admission whom he came with.
    void SetAdditionalData(const std::vector<Ref<::Prisoner>>& prisoners);

    void StateSentEvent(IState& sender, const IBehaviorEvent& event) override;
    void AddEventsObserver(IPrisonerBehaviorEventsObserver* observer) { _eventsObservator.AddObserver(observer); }
    void RemoveEventsObserver(IPrisonerBehaviorEventsObserver* observer) { _eventsObservator.RemoveObserver(observer); }
    bool HasEventsObserver(const IPrisonerBehaviorEventsObserver* observer) const {
        return _eventsObservator.HasObserver(observer);
    }
    void AddBaseBehaviorObserver(IPrisonerBaseBehaviorObserver* observer) {
        _baseBehaviorObservator.AddObserver(observer);
    }
    void RemoveBaseBehaviorObserver(IPrisonerBaseBehaviorObserver* observer) {
        _baseBehaviorObservator.RemoveObserver(observer);
    }
    bool HasBaseBehaviorObserver(const IPrisonerBaseBehaviorObserver* observer) const {
        return _baseBehaviorObservator.HasObserver(observer);
    }

private:
    void UpdateCurrentRegularAction();
    void StartRehabilitation();
    void NotifyBaseBehaviorChanged();

    StateMachine<IPrisonerState> _stateMachine;
    // Made in Init and prepared anew for each dialogue.
    std::shared_ptr<DialogueState> _dialogueState;
    // Keeps the interrupted state alive until StopDialogue takes it back; null when there was
    // none.
    std::shared_ptr<IPrisonerState> _dialogueSuspendedState;
    // Separate from the one above, since a fight can cut into a dialogue and both are then in use.
    std::shared_ptr<IPrisonerState> _combatSuspendedState;
    std::deque<PrisonerRegularAction> _actionsList;
    PrisonerRegularAction _currentRegularAction = PrisonerRegularAction::Idle;
    PrisonerBehavior _currentBehavior = PrisonerBehavior::Regular;
    // True from the request until the rehabilitation starts.
    bool _pendingRehabilitation = false;
    std::optional<ActionTaskData> _currentTaskData;
    PrisonerBehaviorsFactory* _behaviorsFactory = nullptr;
    IRehabilitationSource* _rehabilitationController = nullptr;
    Observator<IPrisonerBehaviorEventsObserver> _eventsObservator;
    Observator<IPrisonerBaseBehaviorObserver> _baseBehaviorObservator;
};
