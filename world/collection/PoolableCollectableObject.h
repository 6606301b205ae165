/// A collectable that goes back to the pool.
#pragma once

#include "world/collection/CollectableObject.h"

class GameObjectPool;

class PoolableCollectableObject : public CollectableObject {
public:
    /// Each time the object is handed out of the pool.
    void Init(GameObjectPool& pool, PrisonRoom* defaultRoom);
    /// Does nothing to an object that is in the pool already.
    void Collect() override;

private:
    GameObjectPool* _pool = nullptr;
};
