/*
 * Keeps prisoners in order of arrival and maps their place in line to a slot. The queue observes
 * each member's base behavior from AddPrisoner until RemovePrisoner, so a switch to Combat takes
 * him out by the same path as a normal departure. Joining does not make anyone ready; that takes a
 * call to SetPrisonerAsReady.
 */
#include "world/places/QueueController.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/logging/DTDebug.h"

void QueueController::AddPrisoner(Prisoner& prisoner) {
    // A second entry would also subscribe this queue to him twice.
    if (Contains(_prisonersInQueue, &prisoner)) return;
    _prisonersInQueue.emplace_back(prisoner);
    prisoner.BehaviorController().AddBaseBehaviorObserver(this);
    OnPrisonerAdded();
}

void QueueController::RemovePrisoner(Prisoner& prisoner) {
    if (!RemoveFirst(_prisonersInQueue, &prisoner)) return;
    DTDebug::Log("Remove " + prisoner.Name().Resolve() + " from queue", DTLogLayers::Cook);
    prisoner.BehaviorController().RemoveBaseBehaviorObserver(this);
    if (_readyPrisoner == &prisoner) {
        // Cleared before the notice, so observers that ask ReadyPrisoner() already get none.
        _readyPrisoner = nullptr;
        _observator.Notify(&IQueueControllerObserver::QueueControllerOnPrisonerLeft, *this, prisoner);
    }
    OnQueueUpdated();
}

Vec3 QueueController::GetQueuePosition(const Prisoner& prisoner) const {
    if (queuePositions.empty()) return Vec3(0);
    const SceneObject* slot = GetLookingTarget(GetQueueIndex(prisoner));
    // An absent prisoner has index -1, which gives a null slot and so the last position.
    return (slot ? slot : queuePositions.back())->Position();
}

Prisoner* QueueController::GetFirstPrisonerInQueue() const {
    return _prisonersInQueue.empty() ? nullptr : _prisonersInQueue.front().Get();
}

int QueueController::GetQueueIndex(const Prisoner& prisoner) const {
    return IndexOf(_prisonersInQueue, &prisoner);
}

SceneObject* QueueController::GetLookingTarget(int index) const {
    if (index < 0 || queuePositions.empty()) return nullptr;
    // With 3 slots, index 5 becomes min(5, 2) = 2, the last slot.
    return queuePositions[std::min(index, Count(queuePositions) - 1)];
}

void QueueController::SetPrisonerAsReady(Prisoner& prisoner) {
    _readyPrisoner = prisoner;
    _observator.Notify(&IQueueControllerObserver::QueueControllerOnPrisonerReady, *this, prisoner);
}

void QueueController::PrisonerBehaviorControllerChangedBaseBehavior(PrisonerBehaviorController& controller) {
    if (controller.CurrentBehavior() == PrisonerBehavior::Combat) RemovePrisoner(controller.Prisoner());
}
