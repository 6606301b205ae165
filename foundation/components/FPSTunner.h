/// Sets the frame rate when it is created.
#pragma once

#include "platform/application/Application.h"
#include "platform/scene/Component.h"

class FPSTunner final : public Component {
public:
    int fps = 60;

private:
    void WhenCreated() override { Application::SetTargetFrameRate(fps); }
};
