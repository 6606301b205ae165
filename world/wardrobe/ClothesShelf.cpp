/*
 * Hangs clothes in the wardrobe's slots and turns a take into a piece in the player's hand. A
 * prison-issue display stays put while each take draws another piece from the pool. On a reward
 * shelf, Init fills the slots, a slot's command leads to Offer, a successful advertisement to
 * HandOver, and the finished pickup back to Fill. The derived shelves decide how a suit is
 * identified, shown and released. Connect has to run first, because displays and pieces come from
 * the pool it stores.
 */
#include "world/wardrobe/ClothesShelf.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/interaction/InteractionData.h"
#include "platform/core/Make.h"
#include "platform/physics/Rigidbody.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/wardrobe/ClothesObject.h"

namespace {

// Resetting after the attachment gives the object the slot's own pose, whatever pose it had
// before.
void PutInSlot(SceneObject& object, SceneObject& slot) {
    object.SetParent(&slot, KeepPose::Local);
    TransformExtensions::ResetLocal(object);
}

} // namespace

void WardrobeShelf::Connect(GameObjectPool& pool, PlayerObjectsInteractor& interactor, PrisonRoom& room) {
    _pool = &pool;
    _playerObjectsInteractor = &interactor;
    _prisonRoom = &room;
}

ClothesObject& WardrobeShelf::CreateDisplay(const Template& prefab, SceneObject& slot) {
    auto& display = _pool->Get<ClothesObject>(prefab);
    PutInSlot(display.Node(), slot);
    return display;
}

PickableObject& WardrobeShelf::CreatePiece(const Template& prefab, SceneObject& slot) {
    auto& piece = _pool->Get<PickableObject>(prefab);
    // A kinematic body ignores gravity, so the piece does not fall out of its slot.
    piece.rigidbodyComponent->SetKinematic(true);
    if (auto* collectable = piece.Node().Find<PoolableCollectableObject>()) collectable->Init(*_pool, _prisonRoom);
    PutInSlot(piece.Node(), slot);
    return piece;
}

void ClothesShelf::Init(GameObjectPool& pool, PlayerObjectsInteractor& playerObjectsInteractor,
                        PrisonRoom& prisonRoom) {
    Connect(pool, playerObjectsInteractor, prisonRoom);
    for (std::size_t i = 0; i < containers.size(); ++i) {
        // Templates repeat when slots outnumber them: with 2 templates, slots 0 to 4 show 0, 1, 0,
        // 1, 0. Slots need at least one template.
        ClothesObject& display = CreateDisplay(objects[i % objects.size()], *containers[i]);
        // The slot is copied because i moves on; the captured display is the pooled object itself,
        // which outlives the loop turn.
        const auto take = [this, &display, slot = containers[i]] {
            if (!_playerObjectsInteractor->CanPickUp()) return;
            _playerObjectsInteractor->PickUpObject(CreatePiece(display.spawnableSuitData.prefab, *slot));
        };
        display.Init(MakeCommand(display.pickUpCommandLabel, CommandType::Take, {this, take}, false),
                     Make<InteractionData>(display.Title()));
    }
}

void RewardableWardrobeShelf::Init(GameObjectPool& pool, PlayerObjectsInteractor& playerObjectsInteractor,
                                   GUIGetRewardableController& rewardableController, PrisonRoom& prisonRoom) {
    Connect(pool, playerObjectsInteractor, prisonRoom);
    _rewardableController = &rewardableController;
    _slots.resize(containers.size());
    for (int slot = 0; slot < Count(_slots); ++slot) Fill(slot);
}

// Draws without repetition until the list runs out, then relists what is not on display. With 5
// suits and 3 slots, the first fills leave 2; two refills use those, and the third relists 3, the
// suit just won among them. If every suit is on display, the slot stays empty.
void RewardableWardrobeShelf::Fill(int slot) {
    if (_availableObjects.empty()) {
        for (const Template& prefab : objects) {
            if (std::ranges::count(_slots, SuitIdOf(prefab), &Slot::suitId) == 0) _availableObjects.push_back(prefab);
        }
    }
    if (_availableObjects.empty()) return;
    const Template prefab = EnumerableExtensions::RemoveRandomObject(_availableObjects);
    _slots[slot] = {&Show(prefab, *containers[slot], {this, [this, slot] { Offer(slot); }}), SuitIdOf(prefab)};
}

void RewardableWardrobeShelf::Offer(int slot) {
    // Checked before the advertisement, so that nobody watches one with hands that cannot take the
    // prize.
    if (!_playerObjectsInteractor->CanPickUp()) return;
    const auto onWatched = [this, slot](bool isSuccess) {
        if (isSuccess) HandOver(slot);
    };
    _rewardableController->ShowClothesAd(_slots[slot].suitId, {this, onWatched});
}

void RewardableWardrobeShelf::HandOver(int slot) {
    // Emptying the slot first makes a repeated success for it do nothing, and lets a later
    // relisting include the won suit.
    SceneObject* shown = std::exchange(_slots[slot], {}).shown;
    if (!shown) return;
    PickableObject& piece = Release(*shown);
    // The offer must go, or the won piece would still ask for an advertisement.
    piece.SetAdditionalCommand(nullptr);
    piece.SetAdditionalInteractionData(nullptr);
    _playerObjectsInteractor->PickUpObjectWhenFree(piece, {this, [this, slot] { Fill(slot); }});
}

std::string RewardableClothesShelf::SuitIdOf(const Template& prefab) const {
    return prefab.Dormant().Get<ClothesObject>().spawnableSuitData.id;
}

SceneObject& RewardableClothesShelf::Show(const Template& prefab, SceneObject& slot, Callback<> offer) {
    ClothesObject& display = CreateDisplay(prefab, slot);
    display.Init(MakeCommand(display.pickUpCommandLabel, CommandType::Take, offer, false),
                 Make<RewardableItemInteractionData>(display.Title()));
    return display.Node();
}

PickableObject& RewardableClothesShelf::Release(SceneObject& shown) {
    // The display's parent is its slot, noted before the display returns to the pool, so that the
    // piece appears in the same place.
    SceneObject& slot = *shown.Parent();
    _pool->Pool(shown);
    return CreatePiece(shown.Get<ClothesObject>().spawnableSuitData.prefab, slot);
}

std::string RewardablePickableClothesShelf::SuitIdOf(const Template& prefab) const {
    return prefab.Dormant().Get<PickableObject>().AnaliticsID;
}

SceneObject& RewardablePickableClothesShelf::Show(const Template& prefab, SceneObject& slot, Callback<> offer) {
    PickableObject& piece = CreatePiece(prefab, slot);
    piece.SetAdditionalCommand(MakeCommand(rewardableLabel, CommandType::Take, offer, false));
    piece.SetAdditionalInteractionData(Make<RewardableItemInteractionData>(piece.Title()));
    return piece.Node();
}

PickableObject& RewardablePickableClothesShelf::Release(SceneObject& shown) {
    // The piece on show is itself the prize, so nothing is pooled or created.
    return shown.Get<PickableObject>();
}
