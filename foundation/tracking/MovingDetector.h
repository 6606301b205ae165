/// Trigger volumes that notice bodies with a `MovementTracker`.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/physics/Collider.h"

class MovementTracker;
class MovingDetector;
class PrisonRoom;

class IMovingDetectorColliderObserver {
public:
    virtual ~IMovingDetectorColliderObserver() = default;

    virtual void OnMovingDetectorColliderEnter(MovingDetector& /*detector*/, MovementTracker& /*tracker*/) {}
    virtual void OnMovingDetectorColliderExit(MovingDetector& /*detector*/, MovementTracker& /*tracker*/) {}
};

class MovingDetector : public Component, public ITriggerListener, public Observable<IMovingDetectorColliderObserver> {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    MovingDetector() = default;

    /// Before the observers hear of it.
    virtual void OnTrackerEntered(MovementTracker& /*tracker*/) {}
    virtual void OnTrackerLeft(MovementTracker& /*tracker*/) {}

private:
    std::vector<Ref<MovementTracker>> _trackedObjects;
};

/// Places the bodies inside it in its room.
class MovingDetectorCollider final : public MovingDetector {
public:
    Required<PrisonRoom> room{"room"};

private:
    void OnTrackerEntered(MovementTracker& tracker) override;
    void OnTrackerLeft(MovementTracker& tracker) override;
};

/// Belongs to no room, and only tells its observers.
class CellMovingDetectorCollider final : public MovingDetector {};
