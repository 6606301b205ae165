/// A collectable of which there is one, and which goes back to its home place.
#pragma once

#include "world/collection/CollectableObject.h"

class FixedPlaceCollectableObject final : public CollectableObject {
public:
    /// Also puts it in its place.
    void Init(SceneObject& container, PrisonRoom* defaultRoom);
    void Collect() override;

private:
    SceneObject* _container = nullptr;
};
