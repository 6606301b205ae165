/// Flashes a warning of a fight.
#pragma once

#include "platform/animation/Animator.h"

class GUIFightWarningView final : public Component {
public:
    Required<Animator> animator{"animator"};

    void Show() { animator->SetTrigger("Show"); }
};
