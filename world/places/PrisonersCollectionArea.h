/// Where prisoners gather at a room's exit before they are escorted through it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "world/places/FreeList.h"

class AlarmButton;
class Door;
class PrisonRoom;
class PrisonerIdleStateContext;

class PrisonersCollectionArea final : public Component {
public:
    std::vector<SceneObject*> waitingPoints;
    Required<Door> targetDoor{"targetDoor"};
    Required<PrisonRoom> targetRoom{"targetRoom"};
    Ref<::AlarmButton> alarmButton;
    /// Empty where nobody idles on the other side.
    Ref<PrisonerIdleStateContext> targetIdleStateContext;

    Door& TargetDoor() const { return *targetDoor; }
    PrisonRoom* TargetRoom() const { return targetRoom; }
    ::AlarmButton* AlarmButton() const { return alarmButton; }
    PrisonerIdleStateContext* TargetIdleStateContext() const { return targetIdleStateContext; }

    void ResetPoints() { _freeWaitingPoints.Reset(waitingPoints); }
    /// Null when all are taken.
    SceneObject* GetFreeWaitingPointTransform() { return _freeWaitingPoints.TakeRandom(); }
    void ResetPoint(SceneObject* waypoint) { _freeWaitingPoints.GiveOnce(waypoint); }

protected:
    void WhenCreated() override { ResetPoints(); }

private:
    FreeList<SceneObject> _freeWaitingPoints;
};
