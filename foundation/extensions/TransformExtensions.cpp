/*
 * Sets local poses to neutral values and works on an object's direct children. The larger
 * operations are built from the small ones: `ResetLocal` and `Attach` from the resets, the loops
 * over children from `GetChilds`.
 */
#include "foundation/extensions/TransformExtensions.h"

#include "platform/scene/SceneObject.h"

namespace TransformExtensions {

void ResetLocalPosition(SceneObject& transform) {
    transform.SetLocalPosition(Vec3(0));
}

void ResetLocalRotation(SceneObject& transform) {
    // The real part comes first, so 1, 0, 0, 0 is no turn at all.
    transform.SetLocalRotation(Quat(1, 0, 0, 0));
}

void ResetLocalScale(SceneObject& transform) {
    transform.SetLocalScale(Vec3(1));
}

void Attach(SceneObject& transform, SceneObject& parent) {
    // The parent changes first, so that the resets count from the new one. Keeping the local pose
    // is what lets the scale through unchanged.
    transform.SetParent(&parent, KeepPose::Local);
    ResetLocalPosition(transform);
    ResetLocalRotation(transform);
}

void ResetLocal(SceneObject& transform) {
    ResetLocalPosition(transform);
    ResetLocalRotation(transform);
    ResetLocalScale(transform);
}

void DestroyAllChilds(SceneObject& transform, bool isImmediate) {
    // `GetChilds` returns a vector of its own, so detaching a child does not disturb the walk.
    for (SceneObject* child : GetChilds(transform)) {
        if (isImmediate) child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void SetChildsActive(SceneObject& transform, bool isActive) {
    for (SceneObject* child : GetChilds(transform)) child->SetActive(isActive);
}

std::vector<SceneObject*> GetChilds(const SceneObject& transform) {
    return transform.Children();
}

SceneObject* FirstChild(const SceneObject& transform) {
    return transform.Children().empty() ? nullptr : transform.Children().front();
}

SceneObject* LastChild(const SceneObject& transform) {
    return transform.Children().empty() ? nullptr : transform.Children().back();
}

} // namespace TransformExtensions
