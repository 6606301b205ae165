/// Keeps scene objects for reuse, by template. It never activates, deactivates or destroys one.
#pragma once

#include <deque>
#include <map>

#include "foundation/patterns/Observator.h"
#include "platform/scene/Template.h"

/// A component on the root of a pooled object.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;

    /// On being taken from the pool.
    virtual void Init() = 0;
    /// On being given back.
    virtual void Dispose() = 0;
};

class IPoolObserver {
public:
    virtual ~IPoolObserver() = default;

    /// For a reused object as for a new one.
    virtual void PoolOnObjectCreated(SceneObject& /*object*/) {}
    virtual void PoolOnObjectPooled(SceneObject& /*object*/) {}
};

class GameObjectPool final : public Component, public Observable<IPoolObserver> {
public:
    /// The instance that has waited longest, still under its holder, or a new one at the top level.
    SceneObject& Get(const Template& prefab);

    template <class T>
    T& Get(const Template& prefab) {
        return Get(prefab).Get<T>();
    }

    /// Throws for an object that this pool did not make. One given back twice waits twice.
    void Pool(SceneObject& instance);

private:
    struct PoolableObject {
        Ref<SceneObject> parent;
        std::deque<Ref<SceneObject>> objects;
    };

    struct Origin {
        /// Tells the instance from a later object at the same address.
        Ref<SceneObject> instance;
        PoolableObject* record;
    };

    std::map<Template, PoolableObject> _objects;
    std::map<const SceneObject*, Origin> _origins;
};
