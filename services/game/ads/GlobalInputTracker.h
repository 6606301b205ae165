/// Tells when the first finger comes down and when it lifts.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class GlobalInputTracker final : public Component {
public:
    Event<bool> OnUserInteractionChanged;

    /// One of the keys that play the game. They do not count as an interaction.
    bool IsAnyKeyPressed() const;

private:
    void EachFrame(float deltaTime) override;

    bool _isPressed = false;
};
