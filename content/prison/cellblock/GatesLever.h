/// The lever that opens every cell, with its lamps and its bell.
#pragma once

#include "platform/scene/SceneObject.h"

class MainGatesLever;

namespace Content {

/// Its back is at `position`, on the floor.
MainGatesLever& AddGatesLever(SceneObject& parent, Vec3 position, float yaw);

} // namespace Content
