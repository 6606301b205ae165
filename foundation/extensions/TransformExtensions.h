/// Resetting a scene object's pose, and reaching its children.
#pragma once

#include <vector>

class SceneObject;

namespace TransformExtensions {

void ResetLocalPosition(SceneObject& transform);
void ResetLocalRotation(SceneObject& transform);
void ResetLocalScale(SceneObject& transform);
void ResetLocal(SceneObject& transform);
/// Puts it at the origin of `parent`, unturned, with its local scale as it is.
void Attach(SceneObject& transform, SceneObject& parent);

/// They are detached at once and freed at the frame's end. `isImmediate` also takes them out of play until then.
void DestroyAllChilds(SceneObject& transform, bool isImmediate = false);
void SetChildsActive(SceneObject& transform, bool isActive);
std::vector<SceneObject*> GetChilds(const SceneObject& transform);
/// Null when there is no child.
SceneObject* FirstChild(const SceneObject& transform);
SceneObject* LastChild(const SceneObject& transform);

} // namespace TransformExtensions
