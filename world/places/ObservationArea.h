/// The places from which prisoners watch a fight.
#pragma once

#include "platform/scene/Component.h"
#include "world/places/FreeList.h"

class ObservationArea final : public Component {
public:
    std::vector<SceneObject*> observationPoints;

    void ResetPoints() { _freeObservationPoints.Reset(observationPoints); }
    // Takes the point off the free list, so it stays reserved until SetPointAsFree returns it.
    SceneObject* GetFreePosition() { return _freeObservationPoints.TakeRandom(); }
    // Give does not check for duplicates, so return each taken point once.
    void SetPointAsFree(SceneObject* point) { _freeObservationPoints.Give(point); }

protected:
    void WhenCreated() override { ResetPoints(); }

private:
    FreeList<SceneObject> _freeObservationPoints;
};
