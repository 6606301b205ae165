/// The per-frame hub for what is not a component: states subscribe when entered and unsubscribe when exited.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// The first hub survives scene loads, and later ones remove themselves. A scene's subscribers go with the scene.
class UpdateHandler final : public Component {
public:
    /// With the frame's time step. A subscriber removed during a frame's call still runs in that frame.
    static inline Event<float> OnUpdate;

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;

    static inline Ref<UpdateHandler> _instance;
};
