/*
 * Plays one hand-over clip and lets its events drive the work: first the parcel is created and put
 * into the prisoner's hands, then its offer is reported to the outside. When the clip ends,
 * OnGiven looks at his hands to tell whether the parcel was taken. Leaving the state drops
 * whatever he still holds.
 */
#include "tasks/post/SendParcelState.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/scene/SceneObject.h"
#include "player/objects/Parcel.h"
#include "world/facilities/PostBox.h"

SendParcelState::SendParcelState(Prisoner& prisoner, PostBox& postBox, IStateEventsHandler& eventsHandler,
                                 SceneObject& player, Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted), {true, StateType::OnWalk}),
      _postBox(postBox),
      _player(player) {}

void SendParcelState::OnEnter() {
    Play(Trigger::GiveParcel, Then(&SendParcelState::OnGiven), Then(&SendParcelState::OnAnimationEvent));
}

void SendParcelState::OnExit() {
    DropHeldObject();
    ResumableTaskState::OnExit();
}

// Setting the need queues an action. On a plain exit that would exit this state again, without end.
void SendParcelState::OnSuspendWithCombat() {
    OnExit();
    // Without a parcel the errand has not begun, so the need is set for another try. With one, the
    // need was already met and stays cleared.
    if (!_parcel) _prisoner->SetCurrentNeed(PrisonerNeed(NeedsTypes::WantSendParcel));
}

void SendParcelState::OnAnimationEvent(AnimationEvent event) {
    if (event == AnimationEvent::ActivateParcel) {
        // Has to happen before the clip's GiveParcel event, which dereferences the parcel.
        _parcel = _postBox.CreateParcelForPrisoner(*_prisoner);
        _parcel->Node().SetActive(true);
        _prisoner->Interactor().PickUpObject(*_parcel);
        // Cleared as soon as the parcel exists, not when the player takes it.
        _prisoner->SetCurrentNeed(std::nullopt);
    } else if (event == AnimationEvent::GiveParcel) {
        Report<PrisonerParcelGiveEvent>(*_parcel);
    }
}

void SendParcelState::OnGiven() {
    // Empty hands mean that the parcel was taken: he thanks the player, and the completion
    // callback is passed on to Thank. Otherwise he drops it and the state completes at once.
    if (!HeldObject()) return Thank(_player, _onCompleted);
    DropHeldObject();
    _onCompleted();
}
