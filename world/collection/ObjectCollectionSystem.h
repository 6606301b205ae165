/// Collects what lies in another room once the player is neither near it nor facing it.
#pragma once

#include "world/collection/CollectableObject.h"

class ObjectCollectionSystem final : public Component,
                                     public ICollectableObjectObserver,
                                     public IMovementTrackerObserver {
public:
    float distanceToReturnWishObject = 5;
    /// Degrees to either side of the player's facing.
    float luckAtWishObjectAngel = 60;

    void Init(MovementTracker& playerMovementTracker);
    void AddObject(CollectableObject& object);
    void RemoveObject(CollectableObject& object);

    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;
    void OnCollectableObjectCanCollectChanged(CollectableObject& object, bool canCollect) override;
    void OnCollectableObjectRoomChanged(CollectableObject& object, PrisonRoom* room) override;

private:
    void EachFrame(float deltaTime) override;
    void Review(CollectableObject& object);
    bool IsNoticedByPlayer(const CollectableObject& object) const;

    MovementTracker* _player = nullptr;
    std::vector<Ref<CollectableObject>> _objects;
    /// Those of `_objects` that wait to be collected.
    std::vector<Ref<CollectableObject>> _waitingToDestroyWishObjects;
};
