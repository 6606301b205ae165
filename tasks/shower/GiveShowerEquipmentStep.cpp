/*
 * Points the player to the next thing the prisoner at the head of the queue needs. Three sources
 * feed it: the queue says who is ready, the prisoners' behavior events say what they have
 * received, and the player's interactor says what is in hand. Each stores its part, and
 * RefreshMarker works out the marker afresh from the stored state, so the order in which the
 * events of one hand-over arrive does not matter.
 */
#include "tasks/shower/GiveShowerEquipmentStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "platform/core/Lists.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "world/inventory/Shelf.h"

GiveShowerEquipmentStep::GiveShowerEquipmentStep(LocalizedString title, SubtaskType taskType,
                                                 std::vector<Ref<Prisoner>> prisoners,
                                                 PlayerObjectsInteractor& interactor, QueueController& queueController,
                                                 Shelf& shampooShelf, Shelf& towelShelf)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners)),
      _interactor(interactor),
      _shampooShelf(shampooShelf),
      _towelShelf(towelShelf) {
    // Subscribed here and not in OnStarted, so a prisoner who reaches the head of the queue before
    // the step starts is not missed.
    _subscriptions.Observe(queueController, this);
}

void GiveShowerEquipmentStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
}

void GiveShowerEquipmentStep::OnStarted() {
    _subscriptions.Observe(_interactor, this);
    // The player may come with a towel or shampoo already in hand.
    _carried = _interactor.ObjectInHands();
    RefreshMarker();
}

// Removes every trace of him, or the marker could go on pointing the player to a prisoner who is
// no longer part of the step.
void GiveShowerEquipmentStep::Forget(Prisoner& prisoner) {
    RemoveFirst(_prisonersWithTowel, &prisoner);
    if (&prisoner == _currentPrisoner) _currentPrisoner = nullptr;
    RefreshMarker();
}

void GiveShowerEquipmentStep::OnDeserted() {
    Finish(PrisonersTaskStepStatus::Cancelled);
}

void GiveShowerEquipmentStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject&) {
    // The marker is hidden only until the object is in hand; the picked event brings it back.
    SetOffscreenTarget(nullptr);
}

void GiveShowerEquipmentStep::PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject& object) {
    _carried = object;
    RefreshMarker();
}

void GiveShowerEquipmentStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    _carried = nullptr;
    RefreshMarker();
}

void GiveShowerEquipmentStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                                       IInteractableObject&) {
    // The hands are empty whoever took the object. If it was the wrong receiver, the marker
    // returns to the shelf.
    _carried = nullptr;
    RefreshMarker();
}

void GiveShowerEquipmentStep::QueueControllerOnPrisonerReady(QueueController&, Prisoner& prisoner) {
    // The queue can hold prisoners who are not, or no longer, waited for by this step.
    if (!Contains(PendingPrisoners(), &prisoner)) return;
    _currentPrisoner = prisoner;
    RefreshMarker();
}

void GiveShowerEquipmentStep::QueueControllerOnPrisonerLeft(QueueController&, Prisoner& prisoner) {
    // Somebody leaving from further back must not clear the one being served.
    if (&prisoner != _currentPrisoner) return;
    _currentPrisoner = nullptr;
    RefreshMarker();
}

void GiveShowerEquipmentStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                          const IBehaviorEvent& event) {
    // Shampoo comes last, so it completes him; a towel only moves him on to the next item.
    if (event.As<PrisonerReceivedShampooEvent>()) return MarkServed(controller.Prisoner());
    if (!event.As<PrisonerReceivedTowelEvent>()) return;
    _prisonersWithTowel.emplace_back(controller.Prisoner());
    RefreshMarker();
}

// The towel comes first, then the shampoo. Without a towel, he is marked if the player carries
// one, else the towel shelf is. Once he has it, a player still carrying a second towel is sent to
// the shampoo shelf, and only shampoo in hand marks the prisoner again.
void GiveShowerEquipmentStep::RefreshMarker() {
    if (!_currentPrisoner) return SetOffscreenTarget(nullptr);
    const bool hasTowel = Contains(_prisonersWithTowel, _currentPrisoner);
    const bool isCarried =
        hasTowel ? dynamic_cast<Shampoo*>(_carried.Get()) != nullptr : dynamic_cast<Towel*>(_carried.Get()) != nullptr;
    if (isCarried) return MarkReceiver(*_currentPrisoner);
    SetOffscreenTarget((hasTowel ? _shampooShelf : _towelShelf).OffScreenTarget());
}
