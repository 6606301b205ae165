/// Keeps its object turned one way in the world, whatever its parent does.
#pragma once

#include "platform/scene/Component.h"

class GUIConstantRotation final : public Component {
public:
    /// In degrees.
    Vec3 rotation{0};

private:
    void EachFrame(float) override { Node().SetEulerAngles(rotation); }
};
