/// A sprite, or without one a plain rectangle, tinted and perhaps only partly filled.
#pragma once

#include <optional>

#include "platform/canvas/Graphic.h"
#include "platform/pictures/Sprite.h"

/// `Horizontal` grows from the left, `Vertical` from the bottom, `Radial` clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite with a border is sliced; any other keeps its shape inside the rectangle unless `preservesAspect` is off.
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }

    void Paint(CanvasMesh& mesh) const override;

    FillMethod fillMethod = FillMethod::None;
    bool preservesAspect = true;
    /// Off for an icon, which should show nothing until it has a sprite.
    bool drawsWithoutSprite = true;
    /// Multiplies the colour at the bottom edge, fading out towards the top.
    Color bottomTint = Color::White();

private:
    Sprite _sprite;
    float _fillAmount = 1;
};
