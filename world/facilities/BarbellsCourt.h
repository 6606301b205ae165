/// The weights corner of the yard.
#pragma once

#include "platform/routines/Routine.h"
#include "world/facilities/Facility.h"
#include "world/places/FreeList.h"

/// One lifting spot.
class Barbell final : public Component {
public:
    Required<SceneObject> prisonerTransform{"prisonerTransform"};
    Required<SceneObject> barbellObject{"barbellObject"};
    /// Where the weight rests once built.
    Required<SceneObject> barbellContainer{"barbellContainer"};
    /// Has the trigger and state "Built".
    Required<Animator> animator{"animator"};

    SceneObject& PrisonerTransform() const { return *prisonerTransform; }
    SceneObject& BarbellObject() const { return *barbellObject; }
    SceneObject& BarbellContainer() const { return *barbellContainer; }

    // When animated, the weight reaches its container only after the "Built" animation has ended;
    // otherwise there is no wait.
    Routine SetBuilt(bool isAnimated);
};

class BarbellsCourt final : public NeedsFacility {
public:
    std::vector<Barbell*> barbells;

    // The spot leaves the free list, so nobody else is given it until SetBarbellFree returns it.
    Barbell* GetFreeBarbell() { return _freeBarbells.TakeRandom(); }
    void SetBarbellFree(Barbell* barbell) { _freeBarbells.Give(barbell); }
    void SetAsBuilt(bool isBuilt, bool animated) override;

protected:
    // The spots are free from creation, not from building, so a caller has to check IsBuilt for
    // itself.
    void WhenCreated() override { _freeBarbells.Reset(barbells); }

private:
    FreeList<Barbell> _freeBarbells;
};
