/*
 * Decides which state a prisoner runs, by keeping one current behaviour and a queue of regular
 * actions. In the Regular behaviour the front action becomes a state from the factory, whose
 * completion callback takes the next one, or chilling when the queue is empty. Fights and
 * dialogues set aside the running state, change the behaviour, and hand the state back at the end.
 * A rehabilitation asked for during a fight waits until the fight stops. Init must run before any
 * of this.
 */
#include "characters/behavior/PrisonerBehaviorController.h"

#include "characters/behavior/PrisonerBehaviorsFactory.h"
#include "characters/combat/CombatState.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/DialogueState.h"
#include "foundation/logging/DTDebug.h"
#include "tasks/admission/AcceptState.h"
#include "tasks/rehabilitation/RehabilitationState.h"

namespace {

// Returns nothing, so a void method can log and leave in one return statement.
void Refuse(const std::string& reason, const Prisoner& prisoner) {
    DTDebug::LogError(reason + prisoner.LogName(), DTLogLayers::Common);
}

} // namespace

void PrisonerBehaviorController::Init(PrisonerBehaviorsFactory& behaviorsFactory,
                                      DialogueController& dialogueController,
                                      IRehabilitationSource& rehabilitationController) {
    _behaviorsFactory = &behaviorsFactory;
    _rehabilitationController = &rehabilitationController;
    _dialogueState = Make<DialogueState>(Prisoner(), dialogueController);
}

// The :: is needed because the method's own name hides the class inside this class.
Prisoner& PrisonerBehaviorController::Prisoner() const {
    return Node().Get<::Prisoner>();
}

PrisonerTaskStatus PrisonerBehaviorController::GetCurrentStatus() const {
    const IPrisonerState* state = GetCurrentState();
    return state ? PrisonerTaskStatus{state->IsBusy(), state->Location()}
                 : PrisonerTaskStatus{false, StateType::InCell};
}

// Reads the action last taken from the queue, which a fight or a dialogue leaves as it was. An
// accepted prisoner reports "idle" even while AcceptToPrison is still the current action.
std::string PrisonerBehaviorController::GetBehaviorId() const {
    if (_currentRegularAction == PrisonerRegularAction::SleepingInstantly) return "sleeping";
    if (_currentRegularAction == PrisonerRegularAction::AcceptToPrison && !Prisoner().IsAccepted())
        return "waitingForAccept";
    return "idle";
}

void PrisonerBehaviorController::SetRegularBehavior(PrisonerRegularAction action) {
    // Queued even when it can start at once: in the Regular behaviour the next call takes the
    // front, so an action left from a fight goes before a newer one.
    _actionsList.push_back(action);
    UpdateCurrentRegularAction();
}

void PrisonerBehaviorController::UpdateCurrentRegularAction() {
    // A completion that arrives during a fight or a dialogue stops here and leaves the queue
    // whole.
    if (_currentBehavior != PrisonerBehavior::Regular) return;
    _currentRegularAction = PrisonerRegularAction::ChillingInContext;
    if (!_actionsList.empty()) {
        _currentRegularAction = _actionsList.front();
        _actionsList.pop_front();
    }
    _stateMachine.ChangeState(_behaviorsFactory->CreateBehavior(
        *this, _currentRegularAction, {this, &PrisonerBehaviorController::UpdateCurrentRegularAction}));
}

void PrisonerBehaviorController::StartCombatBehavior(const Fighters& attackers, EntryHit entryHit) {
    if (_currentBehavior == PrisonerBehavior::Combat)
        return Refuse("Behavior Controller: Combat state is already set for ", Prisoner());
    _currentBehavior = PrisonerBehavior::Combat;
    auto combat = Make<CombatState>(Prisoner(), attackers,
                                    Callback<>(this, &PrisonerBehaviorController::StopCombatBehavior), entryHit);
    // Must be read before the change below, which puts the fight in its place.
    _combatSuspendedState = _stateMachine.CurrentState();
    _stateMachine.TryChangeForCombatSuspandableState(std::move(combat));
    NotifyBaseBehaviorChanged();
}

void PrisonerBehaviorController::StopCombatBehavior() {
    if (_currentBehavior != PrisonerBehavior::Combat) return;
    _currentBehavior = PrisonerBehavior::Regular;
    // Emptied before the recovery, so that a fight started from inside it can store its own
    // suspended state.
    if (auto suspended = std::exchange(_combatSuspendedState, nullptr)) {
        _stateMachine.TryRecoverForCombat(std::move(suspended));
    } else {
        UpdateCurrentRegularAction();
    }
    NotifyBaseBehaviorChanged();
    // Going back to chilling can start another fight, which the rehabilitation then waits for.
    if (_pendingRehabilitation) SetRehabilitationBehavior();
}

void PrisonerBehaviorController::SetRehabilitationBehavior() {
    _pendingRehabilitation = true;
    // What waits for the end of a fight was queued for a need that he has just lost, and has no task any more.
    _actionsList.clear();
    _currentTaskData.reset();
    if (_currentBehavior == PrisonerBehavior::Regular) StartRehabilitation();
}

void PrisonerBehaviorController::StartRehabilitation() {
    // Cleared first, or the end of a later fight would start the same rehabilitation again.
    _pendingRehabilitation = false;
    _stateMachine.TryChangeForRehabilitationState(
        Make<RehabilitationState>(Prisoner(), *this, *_rehabilitationController,
                                  Callback<>(this, &PrisonerBehaviorController::UpdateCurrentRegularAction)));
}

void PrisonerBehaviorController::StartDialogue(SceneObject& target) {
    if (_currentBehavior == PrisonerBehavior::Combat)
        return Refuse("Dialogue can't be started during Combat state for ", Prisoner());
    if (_currentBehavior == PrisonerBehavior::Dialogue) return Refuse("Dialogue state is already run for ", Prisoner());
    // The end of a fight sets Regular whatever it cut into, so a dialogue state can be current
    // without the behaviour showing it.
    if (GetCurrentState() == _dialogueState.get()) return Refuse("Dialogue already started for ", Prisoner());

    _currentBehavior = PrisonerBehavior::Dialogue;
    _dialogueState->Prepare(target, GetCurrentState());
    _dialogueSuspendedState = _stateMachine.CurrentState();
    _stateMachine.TryChangeForDialogueSuspandableState(_dialogueState);
    NotifyBaseBehaviorChanged();
}

void PrisonerBehaviorController::StopDialogue(const DialogueData* dialogueData, const DialogueOption* selectedOption) {
    _currentBehavior = PrisonerBehavior::Regular;
    if (auto suspended = std::exchange(_dialogueSuspendedState, nullptr)) {
        _stateMachine.TryRecoverForDialogueResults(std::move(suspended), dialogueData, selectedOption);
    } else {
        UpdateCurrentRegularAction();
    }
    NotifyBaseBehaviorChanged();
}

void PrisonerBehaviorController::SetActionTaskData(std::optional<ActionTaskData> data) {
    _currentTaskData = data;
    // Points at the parameter, so a listener may use it only during the call.
    OnActionTaskDataChanged(data ? &*data : nullptr);
}

void PrisonerBehaviorController::SetAdditionalData(const std::vector<Ref<::Prisoner>>& prisoners) {
    // In any other state, or none, the mates are dropped without a word.
    if (auto* admission = dynamic_cast<AcceptState*>(GetCurrentState())) admission->AddMates(prisoners);
}

void PrisonerBehaviorController::StateSentEvent(IState&, const IBehaviorEvent& event) {
    _eventsObservator.Notify(&IPrisonerBehaviorEventsObserver::BehaviorControllerSentEvent, *this, event);
}

void PrisonerBehaviorController::NotifyBaseBehaviorChanged() {
    _baseBehaviorObservator.Notify(&IPrisonerBaseBehaviorObserver::PrisonerBehaviorControllerChangedBaseBehavior,
                                   *this);
}
