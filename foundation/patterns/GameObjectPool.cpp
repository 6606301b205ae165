/*
 * Hands out waiting instances, or makes new ones, and takes them back. `_objects` holds a queue
 * for each template, and `_origins` leads from an instance to its queue, so `Pool` needs no
 * template. An object goes through `Init` on each `Get` and `Dispose` on each `Pool`, before the
 * observers hear of it.
 */
#include "foundation/patterns/GameObjectPool.h"

#include <stdexcept>

SceneObject& GameObjectPool::Get(const Template& prefab) {
    // Creates an empty record on first use. A map does not move its elements, so the pointers to
    // records in `_origins` stay valid.
    PoolableObject& record = _objects[prefab];
    // A waiting instance may have been destroyed elsewhere, and must not be handed out.
    RemoveGone(record.objects);
    SceneObject* instance = nullptr;
    if (record.objects.empty()) {
        instance = &prefab.Instantiate();
        // Entries of destroyed instances are cleared whenever a new one is made, so they do not
        // pile up.
        std::erase_if(_origins, [](const auto& entry) { return !entry.second.instance; });
        _origins[instance] = {instance, &record};
    } else {
        instance = record.objects.front();
        record.objects.pop_front();
    }

    for (IPoolableObject* poolable : instance->FindAll<IPoolableObject>()) poolable->Init();
    _observator.Notify(&IPoolObserver::PoolOnObjectCreated, *instance);
    return *instance;
}

void GameObjectPool::Pool(SceneObject& instance) {
    const auto origin = _origins.find(&instance);
    if (origin == _origins.end() || !origin->second.instance)
        throw std::out_of_range(instance.Path() + " was not made by this pool");

    PoolableObject& record = *origin->second.record;
    // The holder is made at the first return, and again if it has gone. It takes its name from the
    // instance at hand: "Crate" gives "[OBJECTS POOL]Crates".
    if (!record.parent) record.parent = Node().AddChild("[OBJECTS POOL]" + instance.Name() + "s");
    instance.SetParent(record.parent);
    for (IPoolableObject* poolable : instance.FindAll<IPoolableObject>()) poolable->Dispose();
    record.objects.emplace_back(instance);
    _observator.Notify(&IPoolObserver::PoolOnObjectPooled, instance);
}
