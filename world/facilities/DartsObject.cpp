/*
 * Lends darts from a pool and remembers each one, so that ClearAll can return them together. Init
 * must supply the pool before GetDart is called.
 */
#include "world/facilities/DartsObject.h"

#include "foundation/extensions/PhysicsExtensions.h"
#include "foundation/patterns/GameObjectPool.h"
#include "player/objects/Dart.h"

void DartsObject::Init(GameObjectPool& pool) {
    _pool = &pool;
    ClearAll();
}

Dart& DartsObject::GetDart() {
    return *_darts.emplace_back(&_pool->Get<Dart>(dartPrefab));
}

void DartsObject::ClearAll() {
    for (; !_darts.empty(); _darts.pop_back()) _pool->Pool(_darts.back()->Node());
}

Vec3 DartsObject::GetTarget() const {
    return ColliderExtensions::GetRandomPointInsideCollider(*dartAreaCollider);
}
