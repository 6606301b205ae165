/*
 * Runs a sliding door from two separate flags, unlocked and open. ChangeStatus flips the open flag
 * at once, syncs the lock silently and starts a tween for each leaf; OnPartArrived counts the
 * leaves in, and the last one notifies the observers and then the lock. Setup has to come before
 * any movement, because it takes the closed positions from where the leaves stand at that moment.
 */
#include "world/doors/Door.h"

#include "foundation/animation/AnimatorExtensions.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/rendering/OcclusionPortal.h"
#include "platform/tweens/Tweens.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Locker.h"
#include "world/doors/MovePunchAnimation.h"

OffScreenTarget* Door::OffScreenTarget() const {
    return locker->OffScreenTarget();
}

OffScreenTarget* Door::WayOffScreenTarget() const {
    return wayOffScreenTarget ? wayOffScreenTarget.Get() : OffScreenTarget();
}

void Door::Setup() {
    for (DoorMovablePart& part : movableParts) part.Init(part.Part().Position());
    if (isUnlockedOnStart) SetLockedStatus(true, false);
    locker->Init(openCommandLabel, closeCommandLabel);
    if (occlusionPortal) occlusionPortal->SetOpen(false);
}

void Door::Init(bool isAnimated) {
    // Places the leaves at once, without a tween, to match the current open flag.
    for (const DoorMovablePart& part : movableParts) {
        part.Part().SetPosition(_isOpen ? part.OpenPosition() : part.ClosedPosition());
    }
    SetLockedStatus(true, isAnimated);
}

Routine Door::SetLockedStatus(bool isUnlocked, bool isAnimated) {
    // Set before the wait, so ChangeStatus already accepts calls from code while the animation
    // plays; the lock learns of it only afterwards.
    _isUnlocked = isUnlocked;
    if (isUnlocked && isAnimated && animator) {
        animator->SetTrigger(UnlockAnimation);
        const Routine unlocking = AnimatorExtensions::WaitForAnimationEndByState(animator, UnlockAnimation);
        co_await unlocking;
    }
    // Reads the field and not the argument, since another call may have changed it during the
    // wait: if the door is locked again while the unlock animation plays, the resumed routine
    // applies locked.
    if (lockDoorObject) lockDoorObject->SetActive(!_isUnlocked);
    locker->SetCanOpen(_isUnlocked);
    locker->SyncStatus(_isOpen, true);
    UpdateWaitersMarker();
    _observator.Notify(&IDoorStatusObserver::OnDoorStatusChanged, *this, bool(_isOpen));
}

void Door::ChangeStatus(bool isOpen, bool useOffset) {
    if (isOpen == _isOpen || !_isUnlocked || (_isOpen && _keepOpen)) return;
    _isOpen = isOpen;
    // The obstacle returns as closing starts but goes only when an opening leaf arrives, so paths
    // do not lead through a door that has just begun to open. The portal works the other way
    // round, to show the room behind from the first gap.
    if (!isOpen && navigationObstacle) navigationObstacle->SetEnabled(true);
    if (isOpen && occlusionPortal) occlusionPortal->SetOpen(true);
    // A reversed movement may leave a partial count. With two leaves and one already in, the next
    // arrival would make two and report the end too early.
    _actionCount = 0;
    locker->SyncStatus(isOpen, false);
    UpdateWaitersMarker();

    _currentChangeStatusTween.Kill();
    _currentChangeStatusTween = Tweens::NewSequence(this);
    for (const DoorMovablePart& part : movableParts) _currentChangeStatusTween.Insert(0, MovePart(part, useOffset));
}

void Door::SetKeepOpen(bool keepOpen) {
    _keepOpen = keepOpen;
    locker->SetKeepOpen(keepOpen);
}

Sequence Door::MovePart(const DoorMovablePart& part, bool useOffset) {
    const Sequence movement = Tweens::NewSequence(this);
    if (useOffset) movement.AppendInterval(Random::Range(0.0f, maxInitOffset));
    const Vec3 end = _isOpen ? part.OpenPosition() : part.ClosedPosition();
    movement.AppendCallback({this, &Door::OnPartStarted})
        .Append(Tweens::Move(part.Part(), end, movingDelay).SetEase(doorEase))
        .AppendCallback({this, &Door::OnPartArrived});
    // Taken before the shakes are added, so both start as the leaf arrives: after a wait of 0.4
    // and a move of 1, at 1.4 seconds.
    const float arrival = movement.Duration();
    for (MovePunchAnimation* shake : {doorPunchAnimator.Get(), doorPunchAnimatorSecond.Get()}) {
        if (shake) movement.Insert(arrival, shake->Play());
    }
    return movement;
}

void Door::OnPartStarted() {
    (_isOpen ? openAudioSource : closeAudioSource)->Play();
}

void Door::OnPartArrived() {
    if (!_isOpen && occlusionPortal) occlusionPortal->SetOpen(false);
    if (_isOpen && navigationObstacle) navigationObstacle->SetEnabled(false);
    if (++_actionCount != Count(movableParts)) return;
    _actionCount = 0;
    // A copy, since an observer may move the door again.
    _observator.Notify(&IDoorStatusObserver::OnDoorStatusChanged, *this, bool(_isOpen));
    locker->SyncStatus(_isOpen, true);
}

void Door::AddWaiter(const Object& waiter) {
    if (!Contains(_waiters, waiter.GetLifetime())) _waiters.push_back(waiter.GetLifetime());
    UpdateWaitersMarker();
}

void Door::RemoveWaiter(const Object& waiter) {
    std::erase(_waiters, waiter.GetLifetime());
    UpdateWaitersMarker();
}

void Door::UpdateWaitersMarker() {
    std::erase_if(_waiters, [](const Lifetime& waiter) { return !waiter.IsAlive(); });
    // Held apart from what a task asks of the marker, so that either can let go without putting out the other's.
    if (::OffScreenTarget* marker = OffScreenTarget())
        marker->SetHeld(!_waiters.empty() && !_isOpen && _isUnlocked && locker->CanOpen());
}
