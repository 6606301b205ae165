/// A row of supplies that fills itself up again while the player is elsewhere.
#pragma once

#include "foundation/tracking/MovementTracker.h"
#include "platform/scene/Required.h"
#include "platform/scene/Template.h"
#include "player/objects/PickableObject.h"

class GameObjectPool;
class OffScreenTarget;
class PrisonRoom;

class Shelf : public Component, public IMovementTrackerObserver, public IPickableObjectStateObserver {
public:
    /// Slot by slot, round and round.
    std::vector<Template> prefabs;
    std::vector<SceneObject*> containers;
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};
    /// It refills once no more than this many are left.
    int numbersLeftToRegenerate = 2;

    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    int GetObjectsCount() const;
    bool IsNeedToRegenerate() const { return GetObjectsCount() <= numbersLeftToRegenerate; }

    void Init(GameObjectPool& pool, PrisonRoom& defaultRoom, MovementTracker& playerMovementTracker);
    void GenerateObjects();
    void RegenerateIfNeeded();
    void ClearAllObjects();
    void DropAllObjects();

    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;
    void PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) override;

protected:
    virtual void OnObjectSpawned(PickableObject& /*object*/) {}

private:
    GameObjectPool* _pool = nullptr;
    PrisonRoom* _defaultRoom = nullptr;
    /// In the order of `containers`.
    std::vector<Ref<PickableObject>> _spawnedObjects;
};
