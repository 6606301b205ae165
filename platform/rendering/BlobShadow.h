/// A soft round shadow on the floor straight below its object. It fades as the object rises.
#pragma once

#include "platform/scene/Component.h"

class BlobShadow final : public Component {
public:
    explicit BlobShadow(float radius = 0.45f) : radius(radius) {}

    float radius;
    /// A rectangle of full shade, in the object's x and z, that the soft rim goes round: for furniture.
    Vec2 core{0};
    float opacity = 0.42f;
    float floorHeight = 0;

protected:
    void WhenCreated() override;
};
