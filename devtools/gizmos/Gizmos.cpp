/*
 * Builds a mesh from a collider or a plain radius and hangs it on a new child of the object,
 * dropping the child of the draw before, so shapes never pile up.
 */
#include "devtools/gizmos/Gizmos.h"

#include "platform/modelling/MeshBuilder.h"
#include "platform/physics/Collider.h"

namespace {

/// Replaces `shape` with a child of `owner` that shows the mesh.
void Show(Ref<SceneObject>& shape, SceneObject& owner, const MeshBuilder& mesh, Color color) {
    if (shape) shape->Destroy();
    shape = owner.AddChild("Gizmo");
    mesh.AddTo(*shape, Material({.color = color, .isUnlit = true}));
}

} // namespace

void Common::ColliderGizmo::Draw() {
    MeshBuilder mesh;
    // With `drawGizmo` off, or no collider, both casts fail and an empty mesh replaces the old
    // shape.
    const Collider* collider = drawGizmo ? Node().Find<Collider>() : nullptr;
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) mesh.Box(box->center, box->size);
    if (const auto* ball = dynamic_cast<const SphereCollider*>(collider)) mesh.Sphere(ball->center, ball->radius);
    Show(_shape, Node(), mesh, color);
}

void Common::Gizmo::Draw() {
    Show(_shape, Node(), MeshBuilder().Sphere({}, sphereRadius), gizmoColor);
    // Cancels the object's own scale, so the radius stays in world units: a world scale of 2 gives
    // the child 0.5.
    _shape->SetLocalScale(1.0f / Node().WorldScale());
}
