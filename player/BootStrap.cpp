/*
 * Picks the input kind once at creation, shares one tuner between controller and settings, then
 * polls two keys each frame.
 */
#include "player/BootStrap.h"

#include "platform/application/Application.h"
#include "platform/firstperson/FirstPersonController.h"
#include "ui/settings/GUISettingsPopover.h"

void BootStrap::WhenCreated() {
    const bool isDesktop = Application::Platform() == PlatformKind::Desktop;
    const InputKind platformKind = isDesktop ? InputKind::KeyboardAndMouse : InputKind::Touch;
    // Set before either `Init`, so both are handed a tuner that already has its kind.
    playerInputTuner->SetKind(inputConfigData.adaptToPlatform ? platformKind : inputConfigData.initialInputKind);
    player->Init(*playerInputTuner);
    settingsPopover->Init(*playerInputTuner, *settingsDataProvider, *gameController);
}

void BootStrap::EachFrame(float) {
    if (Input::WasPressed(Key::F2)) {
        const bool isTouch = playerInputTuner->Kind() == InputKind::Touch;
        playerInputTuner->SetKind(isTouch ? InputKind::KeyboardAndMouse : InputKind::Touch);
    }
    // Whatever is added below this runs only in a frame in which Tab went down.
    if (!Input::WasPressed(Key::Tab)) return;
    if (settingsPopover->IsShown()) {
        settingsPopover->Hide();
    } else {
        settingsPopover->Show();
    }
}
