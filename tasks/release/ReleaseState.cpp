#include "tasks/release/ReleaseState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "platform/core/Make.h"
#include "player/dialogues/DialogueData.h"
#include "tasks/model/PrisonerMovingByContextState.h"
#include "tasks/release/ReleaseStateEvents.h"
#include "tasks/release/WaitingToReleaseState.h"
#include "world/rooms/ExitCorridor.h"
#include "world/rooms/RegistryRoomController.h"

ReleaseState::ReleaseState(Prisoner& prisoner, RegistryRoomController& registryRoom, ExitCorridor& exitCorridor,
                           IStateEventsHandler& eventsHandler, const DialogueData* dialogueData)
    : QueueingTaskState(prisoner, eventsHandler, {}),
      _registryRoom(registryRoom),
      _exitCorridor(exitCorridor),
      _dialogueData(dialogueData) {}

void ReleaseState::OnEnter() {
    _prisoner->Interactor().SetDialogueData(_dialogueData);
    ShowNeed();
    if (!std::exchange(_isFirstEnter, false)) return WalkToRegistry();
    // One who has been to work since he was told has needs again, and a new one would end this state for good.
    _prisoner->SetAvailableNeeds(std::nullopt);
    _prisoner->OnSuspendedFromNeeds(*_prisoner);
    Report<PrisonerReleaseStartedEvent>();
    Thank(_prisoner->Node(), Then(&ReleaseState::WalkToRegistry));
}

void ReleaseState::OnExit() {
    HideNeed();
    QueueingTaskState::OnExit();
}

void ReleaseState::OnContinueAfterCombat() {
    _isClothesChanged ? WalkToExit() : OnEnter();
}

void ReleaseState::WalkToRegistry() {
    const Callback<> queueUp{this, [this] { JoinQueue(_registryRoom.QueueController()); }};
    ChangeState(Make<PrisonerMovingByContextState>(*_prisoner, _registryRoom, queueUp));
}

void ReleaseState::OnTurnCame() {
    _prisoner->SuitComponent().SetClothesType(ClothesType::NonPrison);
    _prisoner->Effects().PlayClothesChangedEffect();
    _isClothesChanged = true;
    LeaveQueue();
    HideNeed();
    Report<PrisonerSignOutEvent>();
    WalkToExit();
}

void ReleaseState::WalkToExit() {
    const Callback<> onComeToExit{this, [this] { Report<ReleaseStateEvents::PrisonerComeToExitEvent>(); }};
    const Callback<> onRelease{this, [this] {
                                   Report<ReleaseStateEvents::PrisonerReadyToDestroyEvent>();
                                   Stop();
                               }};
    ChangeState(Make<WaitingToReleaseState>(*_prisoner, _registryRoom.ToExitIdleContext(), _exitCorridor, onComeToExit,
                                            onRelease));
}
