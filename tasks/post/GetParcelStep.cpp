/*
 * Waits until the post box creates a parcel for this prisoner, then marks that parcel and finishes
 * when the player picks it up. Until then the default target is marked.
 */
#include "tasks/post/GetParcelStep.h"

#include <utility>

#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Parcel.h"
#include "player/objects/PickableObject.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/facilities/PostBox.h"

GetParcelStep::GetParcelStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* defaultStepTarget,
                             Prisoner& prisoner, PlayerObjectsInteractor& interactor, PostBox& postBox)
    : PrisonTaskStep(std::move(title), taskType),
      _defaultStepTarget(defaultStepTarget),
      _prisoner(prisoner),
      _interactor(interactor),
      _postBox(postBox) {}

void GetParcelStep::StartStep() {
    SetOffscreenTarget(_parcel ? _parcel->offScreenTarget.Get() : _defaultStepTarget.Get());
    // Once the parcel is known, a further start marks it directly and does not listen to the box
    // again.
    if (!_parcel) _subscriptions.Listen(_postBox, _postBox.OnParcelCreated, {this, &GetParcelStep::OnParcelCreated});
    _subscriptions.Observe(_interactor, this);
}

void GetParcelStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject& object) {
    // Compares identity, so another prisoner's parcel does not count. While no parcel is known,
    // nothing can match.
    if (&object == _parcel) Finish();
}

void GetParcelStep::OnParcelCreated(Parcel& parcel) {
    // The box also reports parcels of other prisoners. Those are passed over and the step goes on
    // listening.
    if (parcel.Owner() != _prisoner) return;
    // Drops the box alone. The subscription to the interactor has to stay, or the pick-up would go
    // unnoticed.
    _subscriptions.Drop(&_postBox);
    _parcel = parcel;
    SetOffscreenTarget(parcel.offScreenTarget);
}
