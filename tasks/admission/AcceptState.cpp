/*
 * Takes one newcomer through the registry: he walks to a free point, joins the queue, changes
 * clothes when his turn comes and hands over to TransitToYardState. That state may set off only
 * when _mates is empty. Each mate is struck off when he reports that he is ready, so the last
 * report opens the way for a newcomer who is already in transit.
 */
#include "tasks/admission/AcceptState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "player/dialogues/DialogueData.h"
#include "tasks/admission/TransitToYardState.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/StandingPoint.h"
#include "world/rooms/RegistryRoomController.h"

AcceptState::AcceptState(Prisoner& prisoner, RegistryRoomController& registryRoom, IStateEventsHandler& eventsHandler,
                         const DialogueData* dialogueData, Callback<> onCompleted)
    : QueueingTaskState(prisoner, eventsHandler, std::move(onCompleted)),
      _registryRoom(registryRoom),
      _dialogueData(dialogueData) {}

void AcceptState::AddMates(const std::vector<Ref<Prisoner>>& mates) {
    for (const Ref<Prisoner>& mate : mates) {
        // He must not wait for himself. A mate listed twice would also block him for good, since
        // one report removes one entry.
        if (mate == _prisoner || Contains(_mates, mate)) continue;
        _mates.push_back(mate);
        _mateSubscriptions.ObserveBehavior(*mate, this);
    }
}

void AcceptState::OnEnter() {
    _prisoner->Interactor().SetDialogueData(_dialogueData);
    const StandingPoint* waypoint = _registryRoom.idleStateContext->GetFreePoint(Position());
    WalkTo(waypoint->Node().Position(), {this, [this] { JoinQueue(_registryRoom.QueueController()); }});
}

void AcceptState::OnExit() {
    StopAsking();
    QueueingTaskState::OnExit();
}

// A fight before the change of clothes sends him back to the start of the walk and the queue.
// After it he goes straight on to the yard, so he never changes twice.
void AcceptState::OnContinueAfterCombat() {
    _isClothesChanged ? TransitToYard() : OnEnter();
}

void AcceptState::OnTurnCame() {
    LeaveQueue();
    _prisoner->SuitComponent().SetClothesType(ClothesType::InPrison);
    _prisoner->Effects().PlayClothesChangedEffect();
    // Set before the transit begins, so that a fight on the way resumes there and not at the
    // queue.
    _isClothesChanged = true;
    // BringPrisonersToRegistryStep counts him as served on this event.
    Report<PrisonerChangeClothesEvent>();
    TransitToYard();
}

void AcceptState::BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) {
    if (!event.As<PrisonerReadyToTransitEvent>()) return;
    _mateSubscriptions.Drop(&controller.Prisoner());
    RemoveFirst(_mates, &controller.Prisoner());
    // The last mate may be ready while this prisoner is still queueing. The cast then gives null
    // and nothing is lost, because TransitToYard looks at _mates again when it creates the state.
    auto* transit = dynamic_cast<TransitToYardState*>(CurrentState().get());
    if (_mates.empty() && transit) transit->SetCanTransit(true);
}

void AcceptState::TransitToYard() {
    // The callback is passed as a copy and stays here, since a fight can make this run a second
    // time.
    ChangeState(Make<TransitToYardState>(*_prisoner, _registryRoom.ToYardCollectionArea(), *_eventsHandler,
                                         _onCompleted,
                                         /*updateNeedInCompleted=*/true, /*canTransit=*/_mates.empty()));
}
