/*
 * Points the player to what is needed next while prisoners change at the wardrobe. Two inputs are
 * kept, the garment in the player's hands and the parts that the assigned prisoner waits for, and
 * a change to either goes through SelectMarkers. Prisoners count as served when their completion
 * event arrives, which the base class turns into the end of the step.
 */
#include "tasks/morning/ChangeClothesStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/body/PrisonerEffects.h"
#include "platform/core/Lists.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Clothes.h"
#include "player/objects/PickableObject.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "world/rooms/CellsRoomController.h"
#include "world/wardrobe/ClothesShelfController.h"
#include "world/wardrobe/WardrobeObject.h"

ChangeClothesStep::ChangeClothesStep(LocalizedString title, SubtaskType taskType, std::vector<Ref<Prisoner>> prisoners,
                                     CellsRoomController& cellsRoom, PlayerObjectsInteractor& interactor,
                                     bool activateSmellEffect, bool isSubscribeOnCreate)
    : PrisonersGroupStep(std::move(title), taskType, {}),
      _wardrobeObject(cellsRoom.WardrobeObject()),
      _interactor(interactor),
      _activateSmellEffect(activateSmellEffect) {
    // The base gets an empty list and the prisoners are added here, so that each passes through
    // this class's AddPrisoner and gets the smell effect if it is wanted.
    for (const Ref<Prisoner>& prisoner : prisoners) AddPrisoner(*prisoner);
    // Listening from creation lets prisoners be served before the step starts. They are then
    // recorded as served, and StartStep looks at the result.
    if (isSubscribeOnCreate) Subscribe();
}

bool ChangeClothesStep::IsObjectRequired(const PickableObject& object) const {
    return dynamic_cast<const Clothes*>(&object) != nullptr;
}

void ChangeClothesStep::AddPrisoner(Prisoner& prisoner) {
    PrisonersGroupStep::AddPrisoner(prisoner);
    if (_activateSmellEffect) prisoner.Effects().SetSmellEffectActive(true);
}

void ChangeClothesStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
}

void ChangeClothesStep::OnStarted() {
    // The base has watched the pending prisoners by now, and perhaps the constructor did too.
    // Subscriptions ignores the repeats, so this adds just what is missing.
    Subscribe();
    // The player may have picked up a garment before the start, which no event will announce any
    // more. Empty hands or another kind of object give null.
    SetCarried(dynamic_cast<Clothes*>(_interactor.ObjectInHands()));
}

void ChangeClothesStep::Forget(Prisoner& prisoner) {
    // Someone leaving from the line must not wipe the markers of the prisoner who is being served.
    if (&prisoner == _wardrobeObject.AssignedPrisoner()) SetWaitingTypes({});
}

void ChangeClothesStep::OnDeserted() {
    Finish(PrisonersTaskStepStatus::Cancelled);
}

void ChangeClothesStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject& object) {
    SetCarried(dynamic_cast<Clothes*>(&object));
}

void ChangeClothesStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    SetCarried(nullptr);
}

void ChangeClothesStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                                 IInteractableObject&) {
    SetCarried(nullptr);
}

void ChangeClothesStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                    const IBehaviorEvent& event) {
    Prisoner& prisoner = controller.Prisoner();
    if (event.As<PrisonerCompletedReceivingClothesEvent>()) return MarkServed(prisoner);
    const auto* request = event.As<PrisonerWaitingClothesChangedEvent>();
    // Only the assigned prisoner's request counts, since the markers describe a single customer.
    if (request && &prisoner == _wardrobeObject.AssignedPrisoner()) SetWaitingTypes(request->waitingTypes);
}

void ChangeClothesStep::Subscribe() {
    for (const Ref<Prisoner>& prisoner : PendingPrisoners()) Watch(*prisoner);
    // A change of the busy state empties the old wishes. The next customer sends his own once he
    // has walked up and asks.
    _subscriptions.Listen(_wardrobeObject, _wardrobeObject.OnBusyStateChanged, {this, [this] { SetWaitingTypes({}); }});
    _subscriptions.Observe(_interactor, this);
}

void ChangeClothesStep::SetCarried(Clothes* clothes) {
    _clothes = clothes;
    SelectMarkers();
}

void ChangeClothesStep::SetWaitingTypes(std::vector<BodyPartType> types) {
    _currentWaitingTypes = std::move(types);
    SelectMarkers();
}

void ChangeClothesStep::SelectMarkers() {
    Prisoner* customer = _wardrobeObject.AssignedPrisoner();
    if (!customer) return SetOffscreenTarget(nullptr);
    // If he waits for Body and Shoes, carrying Shoes marks him as the receiver, while carrying
    // Pants or nothing marks the shelves for Body and Shoes.
    if (_clothes && Contains(_currentWaitingTypes, _clothes->bodyPartType)) return MarkReceiver(*customer);
    OffScreenTargetList shelves;
    for (const BodyPartType part : _currentWaitingTypes) {
        // A part whose shelf offers no target is left out.
        if (auto* shelf = _wardrobeObject.ClothesShelfController().GetShelfOffScreenTarget(part))
            shelves.emplace_back(shelf);
    }
    SetOffscreenTargets(shelves);
}
