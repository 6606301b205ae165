/*
 * Counts down in real time while the game stands still, then puts everything back when a button
 * closes it. `WhenCreated` saves the time scale and the sound's pause state, and `Close` restores
 * them before it raises `OnClosed`.
 */
#include "platform/sdk/AdScreen.h"

#include "platform/audio/AudioListener.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Sdk {

void AdScreen::WhenCreated() {
    Node().KeepAcrossLoads();
    _timeScale = Time::Scale();
    _wasSoundPaused = AudioListener::IsPaused();
    Time::SetScale(0);
    AudioListener::SetPaused(true);
    Input::SetModal(this, true);
    closeButton->OnClick += {this, &AdScreen::Close};
    finishButton->OnClick += {this, &AdScreen::Close};
    ShowCountdown();
}

void AdScreen::EachFrame(float) {
    // Scaled time would stand still here, since the scale is 0.
    realSeconds -= Time::UnscaledDelta();
    ShowCountdown();
}

void AdScreen::ShowCountdown() {
    const bool isOver = realSeconds <= 0;
    // Rounded up, so 2.1 seconds left reads 3.
    countdownLabel->SetNumber(static_cast<int>(std::ceil(realSeconds)));
    countdownLabel->Node().SetActive(!isOver);
    closeButton->Node().SetActive(!isOver);
    finishButton->Node().SetActive(isOver);
}

void AdScreen::Close() {
    // A second click before the object is gone must not report the closing twice.
    if (Node().IsDoomed()) return;
    Node().SetActive(false);
    Node().Destroy();
    Time::SetScale(_timeScale);
    AudioListener::SetPaused(_wasSoundPaused);
    Input::SetModal(this, false);
    OnClosed(realSeconds <= 0);
}

} // namespace Sdk
