/*
 * Hands its object back to the pool when collected; watching stops first, so another `Collect`
 * does nothing until the next `Init`.
 */
#include "world/collection/PoolableCollectableObject.h"

#include "foundation/patterns/GameObjectPool.h"

void PoolableCollectableObject::Init(GameObjectPool& pool, PrisonRoom* defaultRoom) {
    _pool = &pool;
    StartWatching(defaultRoom);
}

void PoolableCollectableObject::Collect() {
    if (!IsWatching()) return;
    StopWatching();
    _pool->Pool(Node());
}
