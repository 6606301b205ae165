/// Closes a character's eyes, or steadies them.
#pragma once

#include "platform/scene/Component.h"

class EyeAnimator;

class EyesController final : public Component {
public:
    Required<EyeAnimator> animator{"animator"};

    void Init();
    void SetEyesClosed(bool isClosed);
    void SetEyesConcentrated(bool isConcentrated);

private:
    float _movingEyesSpeed = 0;
};
