/*
 * Decides which commands an aimed object may offer in the fighting and holding states, and gives
 * all states their common helpers. Each filter tests the object's type: a permitted object is
 * asked for its own commands, and the rest give an empty list. Holding adds one case, posting a
 * held parcel into the post box.
 */
#include "player/states/PlayerState.h"

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "player/devices/DiscDevice.h"
#include "player/devices/MainGatesLever.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Parcel.h"
#include "world/doors/Locker.h"
#include "world/facilities/PostBox.h"
#include "world/furniture/AlarmButton.h"

namespace {

// Tries the kinds from left to right and stops at the first match. Being a dynamic_cast, it
// accepts classes derived from a kind too.
template <class... Kinds>
bool IsOneOf(IInteractableObject& object) {
    return (dynamic_cast<Kinds*>(&object) || ...);
}

} // namespace

void PlayerState::OnEnter() {
    _interactor.UpdateCommands();
}

bool PlayerState::HasNeed(const Prisoner* prisoner, NeedsTypes type) {
    // No prisoner, or a prisoner without a current need, counts as not having the need.
    return prisoner && prisoner->CurrentNeed() && prisoner->CurrentNeed()->needType == type;
}

Commands FightingState::GetCommandsForObject(IInteractableObject& object) {
    return IsOneOf<Locker, AlarmButton>(object) ? object.GetCommandsForInteractor(_interactor) : Commands();
}

Commands HoldingObjectState::GetCommandsForObject(IInteractableObject& object) {
    if (IsOneOf<Locker, AlarmButton, MainGatesLever, PrisonerInteractor, DiscDevice>(object)) {
        return object.GetCommandsForInteractor(_interactor);
    }
    const Ref<PostBox> postBox = dynamic_cast<PostBox*>(&object);
    // Empty hands or another kind of object leave this null, and then the box offers nothing.
    const Ref<Parcel> parcel = dynamic_cast<Parcel*>(_interactor.PickedObject());
    // A parcel that its owner waits for goes to him, not back into the box.
    if (!postBox || !parcel || HasNeed(parcel->Owner(), NeedsTypes::WaitingParcel)) return {};
    const auto post = [this, postBox, parcel] {
        // Collect is handed over as a callback to the transfer, not called here.
        _interactor.TransferObject(*parcel, *postBox, {parcel, &Parcel::Collect});
    };
    return {MakeCommand(_interactor.giveCommandLabel, CommandType::Give, {this, post})};
}
