/// Small conveniences for a development scene.
#pragma once

#include "platform/scene/Component.h"

class Label;

/// Its object lasts only so many seconds.
class Destroyable final : public Component {
public:
    float liveTime = 5;

private:
    void WhenStarted() override { Node().DestroyAfter(liveTime); }
};

/// Escape ends the program.
class Quit final : public Component {
private:
    void EachFrame(float deltaTime) override;
};

namespace Brackenwhistle::DebugComponents {

/// Shows the frame rate in the label on its object.
class FPSText final : public Component {
private:
    void WhenCreated() override;
    void EachFrame(float deltaTime) override;

    Ref<Label> _text;
};

} // namespace Brackenwhistle::DebugComponents
