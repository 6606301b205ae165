/*
 * Keeps one spawned object for each container and forgets it once it is picked. Init fills the
 * slots and starts watching the player, whose entry into any room but the home one refills the
 * shelf if its stock is low. Init must come first, as it sizes the slots.
 */
#include "world/inventory/Shelf.h"

#include "foundation/extensions/TransformExtensions.h"
#include "foundation/patterns/GameObjectPool.h"
#include "world/collection/PoolableCollectableObject.h"

int Shelf::GetObjectsCount() const {
    // Counts the slots that are not null: six slots with four emptied give 2, which at the default
    // limit of 2 already calls for a refill.
    return Count(_spawnedObjects) -
           static_cast<int>(std::ranges::count(_spawnedObjects, nullptr, &Ref<PickableObject>::Get));
}

void Shelf::Init(GameObjectPool& pool, PrisonRoom& defaultRoom, MovementTracker& playerMovementTracker) {
    _pool = &pool;
    _defaultRoom = &defaultRoom;
    playerMovementTracker.AddObserver(this);
    _spawnedObjects.resize(containers.size());
    GenerateObjects();
}

void Shelf::GenerateObjects() {
    if (prefabs.empty() || !_pool) return;
    for (std::size_t slot = 0; slot < containers.size(); ++slot) {
        if (_spawnedObjects[slot]) continue;
        // The remainder repeats the prefabs along the row: two prefabs over five containers give
        // 0, 1, 0, 1, 0.
        auto& object = _pool->Get<PickableObject>(prefabs[slot % prefabs.size()]);
        object.Node().Get<PoolableCollectableObject>().Init(*_pool, _defaultRoom);
        TransformExtensions::Attach(object.Node(), *containers[slot]);
        _spawnedObjects[slot] = object;
        OnObjectSpawned(object);
        object.AddStateObserver(this);
    }
}

void Shelf::RegenerateIfNeeded() {
    if (!IsNeedToRegenerate()) return;
    // Items still on the shelf go back to their exact places before the gaps between them are
    // filled.
    for (PickableObject* object : _spawnedObjects) {
        if (object) TransformExtensions::ResetLocal(object->Node());
    }
    GenerateObjects();
}

void Shelf::ClearAllObjects() {
    std::ranges::fill(_spawnedObjects, nullptr);
    for (SceneObject* container : containers) TransformExtensions::DestroyAllChilds(*container, true);
}

void Shelf::DropAllObjects() {
    for (int slot = Count(_spawnedObjects) - 1; slot >= 0; --slot) {
        PickableObject* object = _spawnedObjects[slot];
        if (!object) continue;
        object->OnPicked();
        object->Throw({0, 0, -2});
    }
}

void Shelf::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) {
    if (&room != _defaultRoom) RegenerateIfNeeded();
}

void Shelf::PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) {
    if (state != CollectableObjectState::Picked) return;
    object.RemoveStateObserver(this);
    // The index is negative when the object no longer has a slot, as after ClearAllObjects.
    if (const int slot = IndexOf(_spawnedObjects, &object); slot >= 0) _spawnedObjects[slot] = nullptr;
}
