/// An unlit picture in the world, centred on its object. It reads the right way round when seen along +z.
#pragma once

#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"

class SpriteRenderer final : public Component {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = Vec2(1)) : sprite(std::move(sprite)), size(size) {}

    Sprite sprite;
    /// In metres.
    Vec2 size;
    Color color = Color::White();
    bool facesCamera = false;

protected:
    void WhenCreated() override;
};
