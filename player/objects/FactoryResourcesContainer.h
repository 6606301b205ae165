/// The rack in which a workshop machine lays out what it has made.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/scene/Component.h"

class PickableObject;

class FactoryResourcesContainer final : public Component, public IPoolableObject {
public:
    /// At least as many as the machine's largest output.
    std::vector<SceneObject*> containers;

    void Init() override;
    void Dispose() override;

    void PutObject(PickableObject& object);
    /// In the order in which they were put.
    std::vector<Ref<PickableObject>> GetObjects() const { return _objects; }
    int ItemsCount() const { return static_cast<int>(_objects.size()); }

private:
    std::vector<Ref<PickableObject>> _objects;
};
