/// The hub through which the library hears frames, pauses and focus changes. It outlives every scene.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Vexmoor::Master {

class EngineEvents final : public Component {
public:
    /// With the frame's game time. Reaching an event makes the hub if there is none.
    static Event<float>& OnUpdate() { return CheckInstance()._onUpdate; }
    static Event<bool>& OnPause() { return CheckInstance()._onPause; }
    static Event<bool>& OnFocus() { return CheckInstance()._onFocus; }

    static EngineEvents& CheckInstance();

protected:
    void WhenApplicationPaused(bool paused) override { _onPause(paused); }
    void WhenApplicationFocused(bool hasFocus) override { _onFocus(hasFocus); }

private:
    void EachFrame(float deltaTime) override { _onUpdate(deltaTime); }

    static inline Ref<EngineEvents> _instance;
    Event<float> _onUpdate;
    Event<bool> _onPause;
    Event<bool> _onFocus;
};

} // namespace Vexmoor::Master
