/// Solid shapes that show a developer where an invisible thing is. They appear only when asked to draw.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Common {

/// The shape of the box or sphere collider on its object.
class ColliderGizmo final : public Component {
public:
    bool drawGizmo = true;
    Color color{0, 1, 0, 1};

    void Draw();

private:
    Ref<SceneObject> _shape;
};

/// A sphere round its object.
class Gizmo final : public Component {
public:
    Color gizmoColor = Color::Hex(0xFFEB04);
    float sphereRadius = 3;

    void Draw();

private:
    Ref<SceneObject> _shape;
};

} // namespace Common
