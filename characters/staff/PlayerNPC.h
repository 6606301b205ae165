/// The player's own figure on the rehabilitation stage.
#pragma once

#include "platform/scene/Component.h"

class PrisonerAnimatorController;

class PlayerNPC final : public Component {
public:
    Required<PrisonerAnimatorController> animator{"animator"};

    void SetIdle();
    /// Speaks once, then idles.
    void SetTalk();
};
