/// The snack bar, whose door unlocks and whose colours come in when it is built.
#pragma once

#include "platform/rendering/Material.h"
#include "world/construction/DoorBuildableObject.h"

class MeshRenderer;

class Buffet final : public DoorBuildableObject {
public:
    /// The renderers of one kind of surface, and its two looks.
    struct Surface {
        std::vector<MeshRenderer*> renderers;
        Material builtMaterial;
        Material nonBuiltMaterial;
    };

    Surface ceiling, floor, wall, objects, metalObjects, otherObjects;

    void SetAsBuilt(bool isBuilt, bool animated) override;
};
