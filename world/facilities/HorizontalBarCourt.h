/// The pull-up bars and parallel bars of the yard.
#pragma once

#include "world/facilities/Facility.h"
#include "world/places/FreeList.h"

class HorizontalBarCourt final : public NeedsFacility {
public:
    std::vector<SceneObject*> horizontalBars;
    /// The parallel ones.
    std::vector<SceneObject*> bars;

    SceneObject* GetBar() { return _freeObjects.TakeRandom(); }
    void SetBarFree(SceneObject* bar) { _freeObjects.Give(bar); }
    bool IsHorizontalBar(const SceneObject* bar) const { return Contains(horizontalBars, bar); }

protected:
    void WhenCreated() override;

private:
    FreeList<SceneObject> _freeObjects;
};
