/// The player's ears: the one enabled last hears the scene.
#pragma once

#include "platform/scene/Component.h"

class AudioListener final : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);

protected:
    void WhenEnabled() override;
};
