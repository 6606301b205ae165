/// The local ad service's full-screen advert. Content builds it as the template "AdScreen".
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class Label;

namespace Sdk {

/// While it lives, game time and sound stand still and the keys do nothing.
class AdScreen final : public Component {
public:
    static constexpr const char* TemplateName = "AdScreen";

    /// There until the countdown ends.
    Required<Button> closeButton{"closeButton"};
    Required<Label> countdownLabel{"countdownLabel"};
    /// There once it has ended.
    Required<Button> finishButton{"finishButton"};
    float realSeconds = 3;

    /// With whether it was watched to the end. Time and sound are running again by then.
    Event<bool> OnClosed;

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;
    void ShowCountdown();
    void Close();

    float _timeScale = 1;
    bool _wasSoundPaused = false;
};

} // namespace Sdk
