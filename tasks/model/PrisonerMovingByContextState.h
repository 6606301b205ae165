/// A prisoner walks to a room, by way of the waiting points before each door on the way.
#pragma once

#include <deque>

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class PrisonRoom;
class PrisonersCollectionArea;
class SceneObject;

class PrisonerMovingByContextState final : public PrisonerTaskState {
public:
    PrisonerMovingByContextState(Prisoner& prisoner, PrisonRoom& targetRoom, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    struct MovingPoint {
        PrisonersCollectionArea* area;
        SceneObject* point;
    };

    void MoveToNextPoint();
    void OnMovingComplete();

    PrisonRoom& _targetRoom;
    std::deque<MovingPoint> _movingPoints;
};
