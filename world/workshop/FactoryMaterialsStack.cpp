/*
 * Lends out standing places and prepares armfuls of one material, setting up each one anew because
 * the pool may return a used one.
 */
#include "world/workshop/FactoryMaterialsStack.h"

#include "foundation/patterns/GameObjectPool.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/workshop/FactoryMaterial.h"

void FactoryMaterialsStack::Init(GameObjectPool& pool, PrisonRoom& room) {
    _pool = &pool;
    _room = &room;
    // Every standing place starts out free.
    _freeTransforms.Reset(prisonerTransforms);
}

FactoryMaterial& FactoryMaterialsStack::GetMaterials() {
    auto& material = _pool->Get<FactoryMaterial>(materialPrefab);
    material.Node().Get<PoolableCollectableObject>().Init(*_pool, _room);
    material.SetMaterialType(factoryType);
    return material;
}
