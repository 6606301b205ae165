/*
 * Starts the wardrobe's shelves with their shared services and finds the off-screen target of a
 * prison-issue shelf.
 */
#include "world/wardrobe/ClothesShelfController.h"

#include "characters/suits/BodyPartType.h"
#include "world/rooms/CellsRoomController.h"
#include "world/wardrobe/ClothesShelf.h"

void ClothesShelfController::Init(GameObjectPool& pool, PlayerObjectsInteractor& interactor,
                                  GUIGetRewardableController& getRewardableController, CellsRoomController& room) {
    for (auto* shelf : {&prisonBodyShelf, &prisonPantShelf, &prisonShoesShelf}) (*shelf)->Init(pool, interactor, room);
    // Both kinds of reward shelf are started through their common base, which alone takes the
    // advertisement controller.
    RewardableWardrobeShelf* const rewardable[] = {rewardableBodyShelf, rewardablePantShelf, rewardableGlassesShelf,
                                                   rewardableHatsShelf, rewardableShoesShelf};
    for (RewardableWardrobeShelf* shelf : rewardable) shelf->Init(pool, interactor, getRewardableController, room);
}

// Body parts without a prison-issue shelf give null, so callers have to check the result before
// using it.
ObjectOffScreenTarget* ClothesShelfController::GetShelfOffScreenTarget(BodyPartType bodyPartType) const {
    switch (bodyPartType) {
        case BodyPartType::Body: return prisonBodyShelf->OffScreenTarget();
        case BodyPartType::Pants: return prisonPantShelf->OffScreenTarget();
        case BodyPartType::Shoes: return prisonShoesShelf->OffScreenTarget();
        default: return nullptr;
    }
}
