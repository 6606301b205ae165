/// The base of what a canvas draws. An object has at most one; parents are drawn first, then children in order.
#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/math/Color.h"

class CanvasMesh;

/// A disabled one is not drawn. It takes no touches by itself: see `RectTransform::blocksTouches`.
class Graphic : public RectComponent {
public:
    Graphic();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Adds its shapes, in the object's own space.
    virtual void Paint(CanvasMesh& mesh) const = 0;

private:
    Color _color;
};
