/// A dart that flies from a prisoner's hand into the board.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class Dart final : public Component, public IPoolableObject {
public:
    float throwDuration = 0.7f;

    void Init() override;
    void Dispose() override;
    void MoveTo(Vec3 target, SceneObject& parent);

private:
    Tween _moveTween;
};
