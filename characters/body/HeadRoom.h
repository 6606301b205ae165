/// The middle of a prisoner's head, which the player's eyes keep out of while it is switched on: while he sits or
/// lies, when his body lets others pass and nothing else would keep a camera out of his head.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class HeadRoom final : public Component {
public:
    /// In metres from the middle: the head and the camera's near plane.
    float radius = 0.4f;

    /// Those switched on, in the order they were.
    static const std::vector<Ref<HeadRoom>>& Kept();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
