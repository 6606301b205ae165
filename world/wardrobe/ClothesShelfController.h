/// The wardrobe's eight shelves.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class CellsRoomController;
class ClothesShelf;
class GUIGetRewardableController;
class GameObjectPool;
class ObjectOffScreenTarget;
class PlayerObjectsInteractor;
class RewardableClothesShelf;
class RewardablePickableClothesShelf;

// A scoped enum declared without its values is already complete enough to be passed by value.
enum class BodyPartType;

class ClothesShelfController final : public Component {
public:
    // The prison-issue shelves work without advertisements, and they alone supply off-screen
    // targets.
    Required<ClothesShelf> prisonBodyShelf{"prisonBodyShelf"};
    Required<ClothesShelf> prisonPantShelf{"prisonPantShelf"};
    Required<ClothesShelf> prisonShoesShelf{"prisonShoesShelf"};
    // These show a display and create the wearable piece when it is won.
    Required<RewardableClothesShelf> rewardableBodyShelf{"rewardableBodyShelf"};
    Required<RewardableClothesShelf> rewardablePantShelf{"rewardablePantShelf"};
    // These show the very piece that the player receives.
    Required<RewardablePickableClothesShelf> rewardableGlassesShelf{"rewardableGlassesShelf"};
    Required<RewardablePickableClothesShelf> rewardableHatsShelf{"rewardableHatsShelf"};
    Required<RewardablePickableClothesShelf> rewardableShoesShelf{"rewardableShoesShelf"};

    // Until this has run, the shelves have no displays and their pointers to the pool and the
    // interactor are null.
    void Init(GameObjectPool& pool, PlayerObjectsInteractor& interactor,
              GUIGetRewardableController& getRewardableController, CellsRoomController& room);
    /// That of the prison-issue shelf; null for hats and glasses.
    ObjectOffScreenTarget* GetShelfOffScreenTarget(BodyPartType bodyPartType) const;
};
