/// Makes the character controller on its object fall, at a constant speed.
#pragma once

#include "platform/scene/Component.h"

class CharacterControllerGravity final : public Component {
private:
    void AfterUpdates(float deltaTime) override;
};
