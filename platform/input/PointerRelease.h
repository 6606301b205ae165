/// Keeps the mouse pointer free for as long as it is active: put one on whatever has to be pointed at.
#pragma once

#include "platform/scene/Component.h"

class PointerRelease final : public Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
