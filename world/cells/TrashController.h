/// The litter of one cell, scattered for a clean-up and removed piece by piece.
#pragma once

#include "platform/scene/Component.h"
#include "world/places/FreeList.h"

class TrashController final : public Component {
public:
    /// Hidden until chosen.
    std::vector<SceneObject*> trashes;
    int minTrashCount = 5;
    int maxTrashCount = 10;

    bool IsClean() const { return _activeTrashes.IsEmpty(); }
    void SetTrashesActive();
    void RemoveRandomTrashObject();

private:
    FreeList<SceneObject> _activeTrashes;
};
