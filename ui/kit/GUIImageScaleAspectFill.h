/// Makes the image on its object cover its parent without changing its shape.
#pragma once

#include "platform/canvas/RectTransform.h"

class Image;

class GUIImageScaleAspectFill final : public RectComponent {
public:
    /// For a parent whose width over height lies between the two values, it sits between the two positions.
    float minRatioValue = 0, maxRatioValue = 0;
    Vec2 minRatioPosition{0}, maxRatioPosition{0};

    RectTransform& RectTrans() const { return Rectangle(); }
    ::Image& Image() const;
    RectTransform& GetParentTransform() const { return *Rectangle().Parent(); }

    void UpdateImageSizeAndPosition();

private:
    void WhenStarted() override { UpdateImageSizeAndPosition(); }
};
