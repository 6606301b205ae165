/// A sliding door with a lock, which keeps paths and sight in step with its leaves.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "platform/text/LocalizedString.h"
#include "platform/tweens/Tween.h"

class Animator;
class Door;
class Locker;
class MovePunchAnimation;
class NavObstacle;
class OcclusionPortal;
class OffScreenTarget;
class SFXAudioSource;

class IDoorStatusObserver {
public:
    virtual ~IDoorStatusObserver() = default;
    /// When a movement has ended, and when a lock status has been applied.
    virtual void OnDoorStatusChanged(Door& /*door*/, bool /*isOpen*/) {}
};

/// One leaf, and a point that marks where it is when open.
class DoorMovablePart {
public:
    DoorMovablePart(SceneObject& part, SceneObject& openTransform) : _part(&part), _openTransform(&openTransform) {}

    void Init(Vec3 closedPosition) { _closedPosition = closedPosition; }
    SceneObject& Part() const { return *_part; }
    Vec3 OpenPosition() const { return _openTransform->Position(); }
    Vec3 ClosedPosition() const { return _closedPosition; }

private:
    SceneObject* _part;
    SceneObject* _openTransform;
    Vec3 _closedPosition{0};
};

/// Authored closed. It is locked until `Setup` or `Init` unlocks it.
class Door final : public Component, public Observable<IDoorStatusObserver> {
public:
    /// The animator's trigger and state.
    static constexpr const char* UnlockAnimation = "Unlock";

    std::vector<DoorMovablePart> movableParts;
    Required<::Locker> locker{"locker"};
    /// Shown while locked. A door that is never locked needs neither this nor an animator.
    Ref<SceneObject> lockDoorObject;
    Ref<Animator> animator;
    Required<SFXAudioSource> openAudioSource{"openAudioSource"};
    Required<SFXAudioSource> closeAudioSource{"closeAudioSource"};
    float maxInitOffset = 0.6f;
    /// Seconds that a leaf takes to move.
    float movingDelay = 1;
    Ease doorEase = Ease::InOutQuad;
    bool isUnlockedOnStart = false;
    Ref<MovePunchAnimation> doorPunchAnimator;
    Ref<MovePunchAnimation> doorPunchAnimatorSecond;
    Ref<NavObstacle> navigationObstacle;
    Ref<OcclusionPortal> occlusionPortal;
    /// Over the doorway: lit while the way to what a task marks goes through this door next.
    Ref<::OffScreenTarget> wayOffScreenTarget;
    LocalizedString openCommandLabel;
    LocalizedString closeCommandLabel;

    /// Flips when a movement starts; observers hear of it when the movement ends.
    bool IsOpen() const { return _isOpen; }
    bool IsUnlocked() const { return _isUnlocked; }
    ::Locker& Locker() const { return *locker; }
    ::OffScreenTarget* OffScreenTarget() const;
    /// The lock's marker for a door that has no marker of its own over the doorway.
    ::OffScreenTarget* WayOffScreenTarget() const;

    /// Once at start-up, before any building is restored.
    void Setup();
    /// Unlocks the door of something that has been built.
    void Init(bool isAnimated);
    /// Code can move the door at once; the player only after the animation.
    Routine SetLockedStatus(bool isUnlocked, bool isAnimated);
    /// Silently refused while locked, or when a door that is kept open is asked to close.
    void ChangeStatus(bool isOpen, bool useOffset);
    void Open() { ChangeStatus(true, false); }
    void Close() { ChangeStatus(false, false); }
    void SetKeepOpen(bool keepOpen);

    /// Somebody stands behind the closed door, waiting to be let through. Its marker shows where while he waits,
    /// since nothing else would. Adding him again does nothing, and one who is gone no longer counts.
    void AddWaiter(const Object& waiter);
    void RemoveWaiter(const Object& waiter);

private:
    Sequence MovePart(const DoorMovablePart& part, bool useOffset);
    void OnPartStarted();
    void OnPartArrived();

    bool _isOpen = false;
    bool _isUnlocked = false;
    bool _keepOpen = false;
    int _actionCount = 0;
    Sequence _currentChangeStatusTween;
    std::vector<Lifetime> _waiters;

    void UpdateWaitersMarker();
};
