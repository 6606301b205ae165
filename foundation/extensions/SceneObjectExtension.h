/// Naming a scene object in a log line.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace SceneObjectExtension {

/// "/Root/Room/Door".
inline std::string GetSceneObjectPath(const SceneObject& object) {
    return "/" + object.Path();
}

} // namespace SceneObjectExtension
