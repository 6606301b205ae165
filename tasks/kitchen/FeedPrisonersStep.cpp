/*
 * Connects the order at the player's window with the tray in the player's hands, for one group of
 * prisoners. ApplyWindowOrder passes the group's own order to the interactor and names this step
 * as its controller; OnFoodTaskDataChanged and SetFoodCollected then move the off-screen markers
 * from the missing foods to the man who is waiting. A tray in his hands marks him served, whoever
 * brought it. Gifts are watched as soon as a prisoner is added, the window and the player's hands
 * only from OnStarted.
 */
#include "tasks/kitchen/FeedPrisonersStep.h"

#include <memory>
#include <utility>

#include "foundation/data/records/FoodData.h"
#include "platform/core/Lists.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Tray.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/rooms/KitchenRoomController.h"

FeedPrisonersStep::FeedPrisonersStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                     std::vector<Ref<Prisoner>> prisoners, KitchenRoomController& kitchen,
                                     PlayerObjectsInteractor& interactor)
    : PrisonersGroupStep(std::move(title), taskType, {}, {marker}),
      _kitchen(kitchen),
      _interactor(interactor),
      _playerWindow(*kitchen.KitchenWindowsController().playerWindows) {
    // The base is given an empty list because a virtual call in its constructor would not reach
    // this class's overrides; adding the men here gets each of them watched.
    for (const Ref<Prisoner>& prisoner : prisoners) AddPrisoner(*prisoner);
}

bool FeedPrisonersStep::IsObjectRequired(const PickableObject& object) const {
    return dynamic_cast<const Tray*>(&object) != nullptr;
}

void FeedPrisonersStep::AddPrisoner(Prisoner& prisoner) {
    PrisonersGroupStep::AddPrisoner(prisoner);
    // The cook can serve him while the others are still walking in.
    Watch(prisoner);
}

void FeedPrisonersStep::OnFoodTaskDataChanged(const FoodDataList& foods) {
    OffScreenTargetList missing;
    for (const auto& food : foods) {
        const FoodTableFoodView* view = _kitchen.FoodTable().GetViewByType(food->foodType);
        // With 1 of 2 portions on the tray a food keeps its marker, with 2 of 2 it loses it; a
        // food without a view on the table is passed over.
        if (view && food->currentCount < food->totalCount) missing.emplace_back(view->offScreenTarget);
    }
    SetOffscreenTargets(missing);
}

void FeedPrisonersStep::SetFoodCollected(bool isCollected) {
    if (!isCollected) return;
    if (auto* tray = dynamic_cast<Tray*>(_interactor.PickedObject())) tray->SetFoodCollected(true);
    _currentPrisoner ? MarkReceiver(*_currentPrisoner) : SetOffscreenTarget(nullptr);
}

void FeedPrisonersStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveGifts(prisoner, this);
}

void FeedPrisonersStep::OnStarted() {
    if (PendingPrisoners().empty()) return;
    _subscriptions.Listen(_playerWindow, _playerWindow.OnTaskUpdated, {this, &FeedPrisonersStep::ApplyWindowOrder});
    _subscriptions.Observe(_interactor, this);
    // A tray picked up before the step began sends no event now, so the pick-up is replayed by
    // hand to mark what it still lacks.
    if (PickableObject* held = _interactor.ObjectInHands())
        PlayerObjectsInteractorStartedObjectPicking(_interactor, *held);
    ApplyWindowOrder();
}

// His window is cleared only after this, when the step may no longer be listening.
void FeedPrisonersStep::Forget(Prisoner& prisoner) {
    // Another man of the group may go without disturbing the order being filled.
    if (&prisoner != _currentPrisoner) return;
    _currentPrisoner = nullptr;
    _interactor.SetTask(nullptr);
}

void FeedPrisonersStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject& object) {
    if (const auto* tray = dynamic_cast<Tray*>(&object)) OnFoodTaskDataChanged(tray->CurrentFoodsData());
}

void FeedPrisonersStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject& object) {
    if (auto* tray = dynamic_cast<Tray*>(&object)) tray->SetFoodCollected(false);
    SetOffscreenTarget(_kitchen.FoodTable().OffScreenTarget());
}

void FeedPrisonersStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                                 IInteractableObject&) {
    // With nobody left to feed, the player is not sent back to the food table.
    if (!PendingPrisoners().empty()) SetOffscreenTarget(_kitchen.FoodTable().OffScreenTarget());
}

void FeedPrisonersStep::PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject, PickableObject& object) {
    if (!IsObjectRequired(object)) return;
    // The player's hands still hold what they hand over.
    if (&object == _interactor.PickedObject()) _hasPlayerServed = true;
    MarkServed(receiver.Prisoner());
}

void FeedPrisonersStep::OnStepCompleted() {
    // One tray from the player is enough: if the cook feeds two men and the player the third, the
    // step does not count as done unaided.
    if (!_hasPlayerServed) SetUnaided(UnaidedDone::ByTheCook);
    Finish();
}

// With two groups in the kitchen, each step passes on the orders of its own prisoners.
void FeedPrisonersStep::ApplyWindowOrder() {
    const std::shared_ptr<FoodTaskData>& order = _playerWindow.TaskData();
    const bool isOwn = order && Contains(PendingPrisoners(), order->prisoner);
    // An empty window or another group's order is no concern of a step without a current prisoner;
    // going on would wipe a task that the other step has set.
    if (!isOwn && !_currentPrisoner) return;
    _currentPrisoner = isOwn ? order->prisoner : nullptr;
    _interactor.SetFoodTaskController(this);
    _interactor.SetTask(isOwn ? order : nullptr);
}
