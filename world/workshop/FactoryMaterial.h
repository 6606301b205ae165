/// An armful of raw material.
#pragma once

#include "platform/scene/Required.h"
#include "player/objects/PickableObject.h"

enum class FactoryType;

class FactoryMaterial final : public PickableObject {
public:
    Required<SceneObject> plasticView{"plasticView"};
    Required<SceneObject> metalView{"metalView"};
    Required<SceneObject> woodView{"woodView"};
    Required<SceneObject> chipView{"chipView"};

    // Has to be called for each armful drawn from the pool; a type without a view here hides all
    // four.
    void SetMaterialType(FactoryType type);
};
