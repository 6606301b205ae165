/// The yard's duelling ground, with the places of the fighter and the onlookers.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "world/places/FreeList.h"

class TargetArea;

class CombatArea final : public Component {
public:
    std::vector<SceneObject*> viewerPositions;
    Required<SceneObject> fighterTransform{"fighterTransform"};
    Required<::TargetArea> targetArea{"targetArea"};

    SceneObject& FighterTransform() const { return *fighterTransform; }
    ::TargetArea& TargetArea() const { return *targetArea; }

    void SetViewerPositionsFree() { _freeViewerPositions.Reset(viewerPositions); }
    /// Once all are taken, onlookers share them.
    Vec3 GetFreeViewerPosition();

protected:
    void WhenCreated() override { SetViewerPositionsFree(); }

private:
    FreeList<SceneObject> _freeViewerPositions;
};
