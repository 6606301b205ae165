/// Gives the application a frame rate before the player's own choice has been read.
#pragma once

#include "platform/application/Application.h"
#include "platform/scene/Component.h"

class FPSController final : public Component {
public:
    void SetFPS(int fps) { Application::SetTargetFrameRate(fps); }

protected:
    void WhenCreated() override { SetFPS(60); }
};
