#include "tasks/release/WaitingToReleaseState.h"

#include <utility>

#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "ui/markers/DialogueOffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/ExitCorridor.h"
#include "world/rooms/PrisonRoom.h"

WaitingToReleaseState::WaitingToReleaseState(Prisoner& prisoner, PrisonersCollectionArea& collectionArea,
                                             ExitCorridor& exitCorridor, Callback<> onComeToExit, Callback<> onRelease)
    : PrisonerTaskState(prisoner, std::move(onRelease)),
      _collectionArea(collectionArea),
      _targetRoom(exitCorridor),
      _waitingPos(exitCorridor.GetRandomPoint()),
      _onComeToExit(std::move(onComeToExit)) {}

void WaitingToReleaseState::OnEnter() {
    _waitingPoint = _collectionArea.GetFreeWaitingPointTransform();
    _prisoner->SetIdleStateContext(nullptr);
    _subscriptions.Observe(_prisoner->MovementTracker(), this);
    _prisoner->CombatController().SetActive(false);
    if (!_waitingPoint) return WalkToCorridor();
    WalkTo(_waitingPoint->Position(), Then(&WaitingToReleaseState::WalkToCorridor));
}

void WaitingToReleaseState::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) {
    if (&room != &_targetRoom) return;
    _prisoner->Interactor().OffScreenTarget()->SetVisible(false);
    _prisoner->Interactor().DialogueOffScreenTarget()->SetVisible(false);
    _onComeToExit();
}

void WaitingToReleaseState::WalkToCorridor() {
    WalkTo(_waitingPos, Then(&WaitingToReleaseState::OnArrived));
}

void WaitingToReleaseState::OnArrived() {
    Stop();
    _collectionArea.ResetPoint(_waitingPoint);
    StartCountdown(_prisoner->Config().destroyingTime, _onCompleted);
}
