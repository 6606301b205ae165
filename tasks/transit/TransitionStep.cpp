#include "tasks/transit/TransitionStep.h"

#include <utility>

#include "platform/tweens/Tweens.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Locker.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/PrisonRoom.h"

TransitionStep::TransitionStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                               std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& idleContext,
                               PrisonRoom& targetRoom)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners), {marker}),
      _idleContext(idleContext),
      _targetRoom(targetRoom) {}

void TransitionStep::Watch(Prisoner& prisoner) {
    _subscriptions.Observe(prisoner.MovementTracker(), this);
    // One who is there already counts too, but not from inside this call: his need does not listen to the task yet.
    if (prisoner.MovementTracker().CurrentRoom() == &_targetRoom)
        Tweens::DelayedCall(0, {this, &TransitionStep::CountArrivals});
}

void TransitionStep::OnStarted() {
    _subscriptions.Observe(_idleContext.TargetDoor(), this);
    Locker& lock = _idleContext.TargetDoor().Locker();
    _subscriptions.Listen(lock, lock.OpenedThroughLock, {this, &TransitionStep::OnOpenedThroughLock});
    MarkIfClosed(_idleContext.TargetDoor());
}

void TransitionStep::Forget(Prisoner& prisoner) {
    _subscriptions.Drop(&prisoner.MovementTracker());
}

void TransitionStep::OnStepCompleted() {
    // A door left open, or opened by its camera as the player passed, lets them through with nobody at the lock.
    if (!_isOpenedByHand && _idleContext.TargetDoor().IsOpen()) SetUnaided(UnaidedDone::ThroughOpenDoor);
    _idleContext.ResetPoints();
    Finish();
}

void TransitionStep::OnDeserted() {
    _idleContext.ResetPoints();
    _subscriptions.Clear();
}

void TransitionStep::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) {
    if (&room == &_targetRoom) CountArrivals();
}

void TransitionStep::OnDoorStatusChanged(Door&, bool) {
    MarkIfClosed(_idleContext.TargetDoor());
}

void TransitionStep::CountArrivals() {
    for (const Ref<Prisoner>& prisoner : std::vector(PendingPrisoners())) {
        if (prisoner->MovementTracker().CurrentRoom() == &_targetRoom) MarkServed(*prisoner);
    }
}
