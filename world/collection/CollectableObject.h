/// Something that is tidied away when it is left lying where the player is not.
#pragma once

#include "foundation/patterns/Observator.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/scene/Component.h"
#include "player/objects/PickableObject.h"

class CollectableObject;
class PrisonRoom;

class ICollectableObjectObserver {
public:
    virtual ~ICollectableObjectObserver() = default;
    virtual void OnCollectableObjectCanCollectChanged(CollectableObject& /*object*/, bool /*canCollect*/) {}
    virtual void OnCollectableObjectRoomChanged(CollectableObject& /*object*/, PrisonRoom* /*room*/) {}
};

/// It sits on the same scene object as its `PickableObject`, and follows that one's state and room.
class CollectableObject : public Component,
                          public Observable<ICollectableObjectObserver>,
                          public IPickableObjectStateObserver,
                          public IMovementTrackerObserver {
public:
    bool CanCollect() const { return _canCollect; }
    PrisonRoom* CurrentRoom() const { return _currentRoom; }
    virtual void Collect() = 0;

    void PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) override;
    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;

protected:
    PickableObject& Pickable() const;
    PrisonRoom* DefaultRoom() const { return _defaultRoom; }
    void StartWatching(PrisonRoom* defaultRoom);
    void StopWatching();
    bool IsWatching() const { return _isWatching; }
    virtual bool IsLeftLying() const;

private:
    void SetCanCollect(bool canCollect);

    bool _canCollect = false;
    bool _isWatching = false;
    PrisonRoom* _currentRoom = nullptr;
    PrisonRoom* _defaultRoom = nullptr;
};
