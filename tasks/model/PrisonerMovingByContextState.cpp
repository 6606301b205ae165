/*
 * Leads a prisoner along a queue of waiting points. OnEnter fills the queue, each arrival resets
 * and removes the front point, and an empty queue reports completion.
 */
#include "tasks/model/PrisonerMovingByContextState.h"

#include <utility>

#include "foundation/tracking/MovementTracker.h"
#include "foundation/tracking/PrisonPathFinder.h"
#include "platform/scene/SceneObject.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/PrisonRoom.h"

PrisonerMovingByContextState::PrisonerMovingByContextState(Prisoner& prisoner, PrisonRoom& targetRoom,
                                                           Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted)), _targetRoom(targetRoom) {}

void PrisonerMovingByContextState::OnEnter() {
    if (const auto path = PrisonPathFinder::FindPath(_prisoner->MovementTracker().CurrentRoom(), &_targetRoom)) {
        for (PrisonersCollectionArea* area : *path) {
            // An area with no free point is skipped: if the second of three gives null, he makes
            // two stops.
            if (SceneObject* point = area->GetFreeWaitingPointTransform()) _movingPoints.push_back({area, point});
        }
    }
    // With no path or no free point the queue is empty, and this completes at once without a walk.
    MoveToNextPoint();
}

void PrisonerMovingByContextState::OnExit() {
    PrisonerTaskState::OnExit();
    for (const MovingPoint& unreached : _movingPoints) unreached.area->ResetPoint(unreached.point);
    // OnExit can run twice, and a second pass must not reset points that another prisoner may have
    // taken since.
    _movingPoints.clear();
}

void PrisonerMovingByContextState::MoveToNextPoint() {
    if (_movingPoints.empty()) return _onCompleted();
    WalkTo(_movingPoints.front().point->Position(), Then(&PrisonerMovingByContextState::OnMovingComplete));
}

void PrisonerMovingByContextState::OnMovingComplete() {
    _movingPoints.front().area->ResetPoint(_movingPoints.front().point);
    _movingPoints.pop_front();
    MoveToNextPoint();
}
