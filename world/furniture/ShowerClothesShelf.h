/// The shelf on which piles of clothes lie while their owners shower.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "world/places/FreeList.h"

class ShowerClothesShelf final : public Component {
public:
    /// Authored hidden.
    std::vector<SceneObject*> clothesObjects;
    Required<SceneObject> prisonerTransform{"prisonerTransform"};

    SceneObject& PrisonerTransform() const { return *prisonerTransform; }

    void Init();
    /// Shows a hidden pile or hides a shown one, if there is any.
    void ToggleRandomObject(bool isVisible);

private:
    FreeList<SceneObject> _hidden;
    FreeList<SceneObject> _shown;
};
