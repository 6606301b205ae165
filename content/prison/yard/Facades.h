/// The outsides of the buildings around the yard.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Content {

void AddFacades(SceneObject& yard);

} // namespace Content
