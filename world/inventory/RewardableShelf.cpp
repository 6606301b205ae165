/*
 * Puts an offer on each item the shelf spawns, in the form of an additional command and additional
 * interaction data. Running the command leads to Offer, which shows the advertisement, and only a
 * successful result goes on to PickUpRewardedObject. A failed result leaves the offer in place, so
 * it can be tried again.
 */
#include "world/inventory/RewardableShelf.h"

#include "foundation/interaction/InteractionData.h"
#include "platform/core/Make.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/offers/GUIGetRewardableController.h"

void RewardableShelf::Init(GameObjectPool& pool, PrisonRoom& defaultRoom, MovementTracker& playerMovementTracker,
                           PlayerObjectsInteractor& interactor, GUIGetRewardableController& rewardableController) {
    _playerObjectsInteractor = &interactor;
    _rewardableController = &rewardableController;
    // Comes last because it fills the shelf at once, and the offers put on those items use the two
    // pointers.
    Shelf::Init(pool, defaultRoom, playerMovementTracker);
}

void RewardableShelf::OnObjectSpawned(PickableObject& object) {
    const Callback<> offer{&object, [this, &object] { Offer(object); }};
    object.SetAdditionalCommand(MakeCommand(object.pickUpCommandLabel, CommandType::Take, offer, false));
    object.SetAdditionalInteractionData(Make<RewardableItemInteractionData>(object.Title()));
}

void RewardableShelf::Offer(PickableObject& object) {
    // Asked before the advertisement, so that nobody watches one for an item he has no way to
    // take.
    if (!_playerObjectsInteractor->CanPickUp()) return;
    const auto onWatched = [this, &object](bool isSuccess) {
        if (isSuccess) PickUpRewardedObject(object);
    };
    _rewardableController->ShowShampooAd({&object, onWatched});
}

void RewardableShelf::PickUpRewardedObject(PickableObject& object) {
    object.SetAdditionalCommand(nullptr);
    object.SetAdditionalInteractionData(nullptr);
    _playerObjectsInteractor->PickUpObjectWhenFree(object);
}
