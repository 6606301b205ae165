/// The workshop, a building site until it is bought.
#pragma once

#include "platform/rendering/Material.h"
#include "world/rooms/BuildablePrisonRoom.h"

class BuildingAnimator;
class MeshRenderer;

// Switches between building site and finished workshop. When animated, the finished look comes
// only after the animation ends.
class WorkShopController final : public BuildablePrisonRoom {
public:
    Required<PrisonersCollectionArea> toYardIdleContext{"toYardIdleContext"};
    // Hidden once building completes.
    std::vector<SceneObject*> notBuiltObjects;
    // Shown at full scale, 1, once building completes.
    std::vector<SceneObject*> builtObjects;
    std::vector<MeshRenderer*> metalPartsRenderers;
    std::vector<MeshRenderer*> wallPartsRenderers;
    Material metalMaterial;
    Material wallMaterial;
    Required<BuildingAnimator> animator{"animator"};

    PrisonersCollectionArea& ToYardIdleContext() const { return *toYardIdleContext; }

    void SetAsBuilt(bool isBuilt, bool animated) override;

protected:
    void SetupAreas() override;

private:
    // The end of both built paths: called directly, or by the animator's event, from which it then
    // unsubscribes.
    void CompleteBuilding();
};
