/// A carried object that holds others in fixed slots.
#pragma once

#include "player/objects/PickableObject.h"

class ContainerObject : public PickableObject {
public:
    std::vector<SceneObject*> containers;

    bool CanPutObject() const { return _objects.size() < containers.size(); }
    /// Only after `CanPutObject`.
    void PutObject(PickableObject& object);
    /// The object stays where it is.
    void RemoveObject(PickableObject& object);
    /// The first to be eaten, which is the one put last; none when empty.
    PickableObject* GetFirstObject() const;

protected:
    std::vector<Ref<PickableObject>> _objects;
};
