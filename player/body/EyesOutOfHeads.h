/// Steps the player back from a person's head or body that comes into his eyes: one who sits or lies is passed by
/// everyone, a standing one's head leans out past his body as he bends or gets up, and one who walks into the player
/// can come deeper than the bodies' own push undoes in a frame. Only the eyes are kept out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class CharacterController;

class EyesOutOfHeads final : public Component {
public:
    Required<CharacterController> body{"body"};
    Required<SceneObject> eyes{"eyes"};
    /// In metres from the eyes to the skin of a body: the near plane's corners on the widest screen, and a margin.
    float bodyClearance = 0.15f;

private:
    void AfterUpdates(float deltaTime) override;
    /// Level, so that he is never lifted or pressed into the floor: as far as it takes at the eyes' height.
    void StepBack(Vec3 from, float radius);
};
