/// The endless pile from which workers fetch one kind of raw material.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "world/places/FreeList.h"

class FactoryMaterial;
class GameObjectPool;
class PrisonRoom;

enum class FactoryType;

class FactoryMaterialsStack final : public Component {
public:
    ::FactoryType factoryType{};
    /// More than there are machines of the type.
    std::vector<SceneObject*> prisonerTransforms;
    Template materialPrefab;

    ::FactoryType FactoryType() const { return factoryType; }

    void Init(GameObjectPool& pool, PrisonRoom& room);
    SceneObject* GetFreeTransform() { return _freeTransforms.TakeRandom(); }
    void SetTransformFree(SceneObject* prisonerTransform) { _freeTransforms.Give(prisonerTransform); }
    FactoryMaterial& GetMaterials();

private:
    GameObjectPool* _pool = nullptr;
    PrisonRoom* _room = nullptr;
    FreeList<SceneObject> _freeTransforms;
};
