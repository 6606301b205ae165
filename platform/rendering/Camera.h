/// A perspective view along its object's forward axis, filling the screen.
#pragma once

#include <cstdint>

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

/// Of the active and enabled cameras the highest `priority` draws, and of those the one switched on last.
class Camera final : public Component {
public:
    Camera();

    float nearPlane = 0.05f;
    float farPlane = 300;
    int priority = 0;
    /// A bit for each layer that is drawn.
    std::uint32_t layerMask = ~0u;
    /// Marks the camera that `Main` prefers.
    bool isMain = false;

    /// The camera that draws, or null.
    static Camera* Current();
    /// The one marked `isMain`, even while it is switched off; failing that, the current one.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Of half the field of view: the height that the view covers at depth 1, from its middle to its top.
    float HalfViewTangent() const { return _halfViewTangent; }
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    /// Pixels from the bottom left, with the depth in z. Behind the camera z is negative and x and y are mirrored.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// z is the depth.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

protected:
    void WhenEnabled() override;

private:
    /// Pixels from the screen's centre for each unit of sideways offset at depth 1.
    float FocalLength() const;

    float _fieldOfView = 60;
    /// Kept with the field of view, since whatever is put on the screen needs it.
    float _halfViewTangent = 0;
};
