/*
 * Lets the player fill a row of slots with objects drawn from the game's own children. Outside the
 * slots an object occupies a scattered place recorded in `_objectToContainerMap`; moving it into a
 * slot returns that place to `_freePlaces`. The slots' container reports when the row is full, and
 * taking an object back withdraws that.
 */
#include "needs/rehabilitation/minigames/CollectMiniGame.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/TransformExtensions.h"

void CollectMiniGame::Init(GameObjectPool& pool, RaycastClickSystem& raycastClickSystem) {
    RehabilitationMiniGame::Init(pool, raycastClickSystem);
    _freePlaces = objectsContainers;
    // All are hidden first, as `SpawnObjects` shows only those it draws.
    for (MiniGameObject* object : correctObjectsInstances) object->Node().SetActive(false);
    for (MiniGameObject* object : incorrectObjectsInstances) object->Node().SetActive(false);
    itemsContainer->Init();
}

void CollectMiniGame::CompleteGame() {
    RehabilitationMiniGame::CompleteGame();
    itemsContainer->OnCompleted -= {this, &CollectMiniGame::NotifyGameCompleted};
    itemsContainer->Deinit();
    _objectToContainerMap.clear();
    _freePlaces.clear();
}

void CollectMiniGame::SpawnObjects() {
    const auto setUp = [this](const MiniGameObjects& instances, int count, bool isCorrect) {
        for (MiniGameObject* object : EnumerableExtensions::RandomUniqueObjects(instances, count)) {
            object->Node().SetActive(true);
            Scatter(*object);
            AddToGame(*object, isCorrect);
        }
    };
    setUp(correctObjectsInstances, GetMaxStarsCount(), true);
    // Counted after the right objects have taken their places: with 8 places and 3 slots, 3 right
    // and 5 wrong objects are asked for.
    setUp(incorrectObjectsInstances, Count(_freePlaces), false);
    itemsContainer->OnCompleted += {this, &CollectMiniGame::NotifyGameCompleted};
}

void CollectMiniGame::OnObjectClicked(MiniGameObject& object) {
    const MiniGameObjectStatus status = object.Status();
    if (status == MiniGameObjectStatus::InMoving) return;
    // Taken before the move, so that the effect plays where the player tapped.
    const Vec3 tappedAt = object.Node().Position();
    object.SetStatus(MiniGameObjectStatus::InMoving);

    if (status == MiniGameObjectStatus::Selected) {
        itemsContainer->RemoveObject(object);
        // The place is random and may differ from the earlier one. One is free, since this object
        // gave up its own on entering the slot.
        Scatter(object);
        NotifyGameCompletedCanceled();
    } else if (itemsContainer->TryAddObject(object)) {
        _freePlaces.push_back(_objectToContainerMap.extract(&object).mapped());
    } else {
        object.SetStatus(MiniGameObjectStatus::None);
    }
    object.PlaySelectEffect(tappedAt);
}

void CollectMiniGame::Scatter(MiniGameObject& object) {
    // Needs a free place, so there must be at least as many places as slots.
    CollectMiniGameObjectContainer* place = EnumerableExtensions::RemoveRandomObject(_freePlaces);
    TransformExtensions::Attach(object.Node(), place->Container());
    _objectToContainerMap[&object] = place;
}
