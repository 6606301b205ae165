/// The dartboard, and the darts that are in play.
#pragma once

#include "platform/scene/Template.h"
#include "world/facilities/Facility.h"

class BoxCollider;
class Dart;
class GameObjectPool;

class DartsObject final : public NeedsFacility {
public:
    Required<SceneObject> prisonerTransform{"prisonerTransform"};
    Template dartPrefab;
    Required<BoxCollider> dartAreaCollider{"dartAreaCollider"};
    Required<SceneObject> dartContainer{"dartContainer"};

    SceneObject& PrisonerTransform() const { return *prisonerTransform; }
    SceneObject& Container() const { return *dartContainer; }

    void Init(GameObjectPool& pool);
    Dart& GetDart();
    void ClearAll();
    /// A random point on the board.
    Vec3 GetTarget() const;

private:
    GameObjectPool* _pool = nullptr;
    std::vector<Dart*> _darts;
};
