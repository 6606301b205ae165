/// The wardrobe's shelves: endless prison issue, and special pieces that are won with an advertisement.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"

class ClothesObject;
class GUIGetRewardableController;
class GameObjectPool;
class ObjectOffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;
class PrisonRoom;

class WardrobeShelf : public Component {
public:
    std::vector<Template> objects;
    std::vector<SceneObject*> containers;

protected:
    void Connect(GameObjectPool& pool, PlayerObjectsInteractor& interactor, PrisonRoom& room);
    ClothesObject& CreateDisplay(const Template& prefab, SceneObject& slot);
    PickableObject& CreatePiece(const Template& prefab, SceneObject& slot);

    GameObjectPool* _pool = nullptr;
    PlayerObjectsInteractor* _playerObjectsInteractor = nullptr;
    PrisonRoom* _prisonRoom = nullptr;
};

/// Its templates have a `ClothesObject`. The display stays when a piece is taken.
class ClothesShelf final : public WardrobeShelf {
public:
    Required<ObjectOffScreenTarget> offScreenTarget{"offScreenTarget"};

    ObjectOffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    void Init(GameObjectPool& pool, PlayerObjectsInteractor& playerObjectsInteractor, PrisonRoom& prisonRoom);
};

/// Shows no suit twice, and refills a slot once the hand has taken what was won there.
class RewardableWardrobeShelf : public WardrobeShelf {
public:
    void Init(GameObjectPool& pool, PlayerObjectsInteractor& playerObjectsInteractor,
              GUIGetRewardableController& rewardableController, PrisonRoom& prisonRoom);

protected:
    virtual std::string SuitIdOf(const Template& prefab) const = 0;
    /// Puts it in the slot, with a command that runs `offer`.
    virtual SceneObject& Show(const Template& prefab, SceneObject& slot, Callback<> offer) = 0;
    /// Turns what was on display into the piece that the player takes.
    virtual PickableObject& Release(SceneObject& shown) = 0;

private:
    struct Slot {
        SceneObject* shown = nullptr;
        std::string suitId;
    };

    void Fill(int slot);
    void Offer(int slot);
    void HandOver(int slot);

    GUIGetRewardableController* _rewardableController = nullptr;
    std::vector<Slot> _slots;
    /// Not yet used in the current draw.
    std::vector<Template> _availableObjects;
};

/// Its templates have a `ClothesObject`.
class RewardableClothesShelf final : public RewardableWardrobeShelf {
protected:
    std::string SuitIdOf(const Template& prefab) const override;
    SceneObject& Show(const Template& prefab, SceneObject& slot, Callback<> offer) override;
    PickableObject& Release(SceneObject& shown) override;
};

/// Its templates have a `Clothes`: it shows the very pieces.
class RewardablePickableClothesShelf final : public RewardableWardrobeShelf {
public:
    LocalizedString rewardableLabel;

protected:
    std::string SuitIdOf(const Template& prefab) const override;
    SceneObject& Show(const Template& prefab, SceneObject& slot, Callback<> offer) override;
    PickableObject& Release(SceneObject& shown) override;
};
