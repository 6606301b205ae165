/// Steps the player back from the head of a prisoner who sits or lies, which his body would otherwise walk the camera
/// into: such a prisoner is passed by everyone, and only the eyes are kept out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class CharacterController;

class EyesOutOfHeads final : public Component {
public:
    Required<CharacterController> body{"body"};
    Required<SceneObject> eyes{"eyes"};

private:
    void AfterUpdates(float deltaTime) override;
};
