/*
 * Builds the commands for empty hands: whatever the object offers, plus at most one way to get a
 * parcel. A prisoner's parcel takes time: AskForParcel starts his behaviour and listens to his
 * controller, and BehaviorControllerSentEvent takes the parcel when the give event comes. A post
 * box parcel is made and picked up in one go by TakeParcelFrom. One controller is listened to at a
 * time, and StopAwaitingParcel ends that, also when the state is left.
 */
#include "player/states/EmptyHandState.h"

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Parcel.h"
#include "tasks/post/SendParcelState.h"
#include "world/facilities/PostBox.h"

Commands EmptyHandState::GetCommandsForObject(IInteractableObject& object) {
    if (!object.IsInteractable()) return {};
    Commands commands = object.GetCommandsForInteractor(_interactor);
    const auto addTake = [&](Callback<> take) {
        commands.push_back(MakeCommand(_interactor.pickUpCommandLabel, CommandType::Take, std::move(take)));
    };
    const auto* prisoner = dynamic_cast<PrisonerInteractor*>(&object);
    auto* postBox = dynamic_cast<PostBox*>(&object);
    // The prisoner is tested first, so an object gets one parcel command or none; a post box
    // offers its own only while somebody is on the waiting list.
    if (prisoner && HasNeed(&prisoner->Prisoner(), NeedsTypes::WantSendParcel)) {
        addTake({this, [this, sender = Ref(prisoner->Prisoner())] { AskForParcel(sender); }});
    } else if (postBox && !_interactor.PrisonersWaitingForParcel().empty()) {
        addTake({this, [this, postBox] { TakeParcelFrom(*postBox); }});
    }
    return commands;
}

// A null prisoner is harmless here, because HasNeed answers false for it.
void EmptyHandState::AskForParcel(Prisoner* prisoner) {
    // The command stays on the panel while he brings the parcel out, and asking again would make a second one.
    if (!HasNeed(prisoner, NeedsTypes::WantSendParcel)) return;
    // Asking a second prisoner drops the first, so his give event no longer reaches this state.
    StopAwaitingParcel();
    _prisonerBehaviorController = prisoner->behaviorController;
    // Listening starts before the behaviour does, so that an event sent straight away is not
    // missed.
    _prisonerBehaviorController->AddEventsObserver(this);
    _prisonerBehaviorController->SetRegularBehavior(PrisonerRegularAction::SendParcel);
    _interactor.UpdateCommands();
}

void EmptyHandState::StopAwaitingParcel() {
    if (_prisonerBehaviorController) _prisonerBehaviorController->RemoveEventsObserver(this);
    _prisonerBehaviorController = nullptr;
}

void EmptyHandState::BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) {
    const auto* given = dynamic_cast<const PrisonerParcelGiveEvent*>(&event);
    if (!given) return;
    StopAwaitingParcel();
    // The prisoner lets go of the parcel before the player is told to take it, so the two never
    // hold it together.
    controller.Prisoner().interactor->RemoveCurrentObject();
    _interactor.PickUpObjectWhenFree(given->parcel);
}

void EmptyHandState::TakeParcelFrom(PostBox& postBox) {
    // Checked again because the command was built earlier: the list may have emptied since, and
    // front() needs an element.
    if (!_interactor.CanPickUp() || _interactor.PrisonersWaitingForParcel().empty()) return;
    Prisoner& addressee = *_interactor.PrisonersWaitingForParcel().front();
    Parcel& parcel = postBox.CreateParcelForPrisoner(addressee);
    // Taken off the list, so that with two prisoners waiting the next take serves the second one.
    _interactor.RemovePrisonerWaitingForParcel(addressee);
    parcel.Node().SetActive(true);
    _interactor.PickUpObject(parcel);
}
