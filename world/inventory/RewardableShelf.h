/// A shelf whose supplies are given only after a rewarded advertisement.
#pragma once

#include "world/inventory/Shelf.h"

class GUIGetRewardableController;

class RewardableShelf final : public Shelf {
public:
    // Hides Shelf::Init instead of overriding it. A call through a plain Shelf would fill the
    // shelf but leave both pointers null.
    void Init(GameObjectPool& pool, PrisonRoom& defaultRoom, MovementTracker& playerMovementTracker,
              PlayerObjectsInteractor& interactor, GUIGetRewardableController& rewardableController);

protected:
    // GenerateObjects calls this for each slot it fills, so refilled items carry the offer too.
    void OnObjectSpawned(PickableObject& object) override;

private:
    void Offer(PickableObject& object);
    void PickUpRewardedObject(PickableObject& object);

    PlayerObjectsInteractor* _playerObjectsInteractor = nullptr;
    GUIGetRewardableController* _rewardableController = nullptr;
};
