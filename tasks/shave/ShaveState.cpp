/*
 * Runs a shave from the queue to the way out: the prisoner waits his turn, asks for a razor, takes
 * a free washbasin, and loses his foam piece by piece as the animation calls back. Receiving the
 * razor is the turning point, since after it he no longer asks for one, whatever interrupts him.
 * The washbasin and the foam are held only for the shave, and leaving the state gives both back.
 */
#include "tasks/shave/ShaveState.h"

#include <utility>

#include "characters/suits/PrisonerSuitComponent.h"
#include "platform/core/Make.h"
#include "platform/scene/SceneObject.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "tasks/model/LeftRoomState.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/ShowerRoomController.h"

ShaveState::ShaveState(Prisoner& prisoner, ShowerRoomController& showerRoom, Callback<> onCompleted)
    : QueueingTaskState(prisoner, std::move(onCompleted)), _showerRoom(showerRoom) {}

void ShaveState::OnEnter() {
    _subscriptions.ObserveGifts(*_prisoner, this);
    ShowNeed();
    JoinQueue(_showerRoom.QueueController());
}

// Also runs when the shave is cut short, so it undoes whatever step he had reached. The razor
// stays in his hand, which is what OnContinueAfterCombat looks for.
void ShaveState::OnExit() {
    QueueingTaskState::OnExit();
    StopAsking();
    HideNeed();
    ReleaseWashbasin();
    WipeOffFoam();
}

// The task ended with the hand-over, so nobody would bring him a second razor.
void ShaveState::OnContinueAfterCombat() {
    if (!_isRazorTaken) return OnEnter();
    // With the razor still in hand he can shave after all, at whichever washbasin is free now;
    // without it he just leaves.
    HeldObject() ? WalkToFreeWashbasin() : LeaveRoom();
}

void ShaveState::OnRehabTerminate() {
    DropHeldObject();
}

void ShaveState::OnTurnCame() {
    WalkTo(_showerRoom.PrisonerTransform().Position(), {this, [this] {
                                                            SnapTo(_showerRoom.PrisonerTransform());
                                                            AskFor(ExpectedObject::Razor);
                                                            HideNeed();
                                                        }});
}

void ShaveState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    if (!dynamic_cast<Razor*>(&object)) return;
    // Ends the watch for gifts, so a second razor cannot send him to a washbasin again.
    _subscriptions.Drop(_prisoner);
    StopAsking();
    _isRazorTaken = true;
    WalkToFreeWashbasin();
}

void ShaveState::WalkToFreeWashbasin() {
    _washbasin = _showerRoom.GetFreeWashbasin();
    // He keeps his place in the queue while he waits, as LeaveQueue comes only after a washbasin
    // is found.
    if (!_washbasin)
        return _subscriptions.Listen(_showerRoom, _showerRoom.OnWashbasinFree,
                                     {this, &ShaveState::WalkToFreeWashbasin});
    // Otherwise the next freed washbasin would replace the one he has and send him walking again.
    _subscriptions.Drop(&_showerRoom);
    LeaveQueue();
    WalkTo(_washbasin->Position(), Then(&ShaveState::StartShaving));
}

void ShaveState::StartShaving() {
    StandIdle();
    AlignWith(*_washbasin);
    for (SceneObject* foam : _prisoner->SuitComponent().ShaveFoamObjects()) {
        foam->SetActive(true);
        _shaveFoam.emplace_back(foam);
    }
    Play(Trigger::Shave, Then(&ShaveState::OnShave));
}

// Each call takes off the last piece, and the call that leaves none ends the shave. With three
// pieces, the first two calls return early and the third drops the razor and frees the washbasin.
// A suit without foam pieces ends at the first call.
void ShaveState::OnShave() {
    if (!_shaveFoam.empty()) {
        _shaveFoam.back()->SetActive(false);
        _shaveFoam.pop_back();
    }
    if (!_shaveFoam.empty()) return;
    DropHeldObject();
    ReleaseWashbasin();
    LeaveRoom();
}

void ShaveState::WipeOffFoam() {
    // The list is emptied as it is read, so after a finished shave this does nothing.
    for (const Ref<SceneObject>& foam : std::exchange(_shaveFoam, {})) foam->SetActive(false);
}

void ShaveState::ReleaseWashbasin() {
    // Clearing the pointer keeps OnExit from releasing the washbasin again after OnShave has done
    // so, when somebody else may be using it.
    if (_washbasin) _showerRoom.ReleaseWashbasin(std::exchange(_washbasin, nullptr));
}

void ShaveState::LeaveRoom() {
    ChangeState(
        Make<LeftRoomState>(*_prisoner, *_showerRoom.ToCellsArea().targetRoom, Then(&ShaveState::CompleteNeed)));
}
