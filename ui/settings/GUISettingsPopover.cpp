/*
 * Ties three sliders and two frame-rate buttons to the settings store. `Init` must come before the
 * first show, as the other methods use the pointers it keeps. From then on a slider change goes
 * straight to the store and raises a flag in `_data`, while the frame rate is judged by comparing
 * its value at show and at hide. `WillHide` joins both into one record for the listeners.
 */
#include "ui/settings/GUISettingsPopover.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/Slider.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/scene/Scene.h"
#include "world/startup/GameController.h"

namespace {

// Rounds to hundredths: 0.4567 becomes 45.67, then 46, then 0.46. The cast comes before the
// division, which would otherwise be between integers and drop the fraction.
float RoundedVolume(const Slider& slider) {
    return static_cast<float>(Math::RoundToInt(slider.Value() * 100)) / 100;
}

} // namespace

void GUISettingsPopover::Init(PlayerInputTuner& playerInputTuner, SettingsDataProvider& settingsDataProvider,
                              GameController& gameController) {
    _playerInputTuner = &playerInputTuner;
    _settingsDataProvider = &settingsDataProvider;
    _gameController = &gameController;

    // A copy: the clamped sensitivity reaches the tuner and the slider, but is not written back to
    // the store here.
    SettingsData settings = settingsDataProvider.GetSettingsData();
    // Only an edited store holds one beyond the slider, and near 0 the view could no longer be turned.
    settings.sensitivity = std::clamp(settings.sensitivity, minSensitivity, maxSensitivity);
    playerInputTuner.SetSensitivity(settings.sensitivity);
    soundSlider->SetValueSilently(settings.soundVolume);
    musicSlider->SetValueSilently(settings.musicVolume);
    sensitivitySlider->SetRange(minSensitivity, maxSensitivity);
    sensitivitySlider->SetValueSilently(settings.sensitivity);
    // Subscribed last, so that filling the sliders above cannot reach the handlers and count as a
    // change by the player.
    soundSlider->OnValueChanged += {this, &GUISettingsPopover::ChangeSoundVolume};
    musicSlider->OnValueChanged += {this, &GUISettingsPopover::ChangeMusicVolume};
    sensitivitySlider->OnValueChanged += {this, &GUISettingsPopover::ChangeSensitivity};
}

void GUISettingsPopover::OnRestart() {
    Scene::Load("Scenes/Game Scene");
}

void GUISettingsPopover::WillShow() {
    _data = {};
    _startFPS = _settingsDataProvider->GetFPS();
    MarkCurrentFPS();
}

void GUISettingsPopover::WillHide() {
    // Takes the flags and clears them in one step, so a second hide without a show has nothing
    // left to report.
    ModifiedSettingsData data = std::exchange(_data, {});
    data.fps = _settingsDataProvider->GetFPS();
    // Compares the ends only: going from 30 to 60 and back to 30 is no change, whereas a slider
    // moved and put back still counts as one. `_startFPS` moves on to the current rate.
    data.isFPSChanged = data.fps != std::exchange(_startFPS, data.fps);
    if (!data.isSensitivityChanged && !data.isMusicChanged && !data.isSoundChanged && !data.isFPSChanged) return;
    // Read back from the store, so the listeners get the volumes as rounded and saved, not the raw
    // slider positions.
    const SettingsData settings = _settingsDataProvider->GetSettingsData();
    data.soundVolume = settings.soundVolume;
    data.musicVolume = settings.musicVolume;
    data.sensitivity = settings.sensitivity;
    data.minSensitivity = minSensitivity;
    data.maxSensitivity = maxSensitivity;
    OnPopoverClosedWithSettingsUpdates(data);
}

void GUISettingsPopover::ChangeSensitivity() {
    const float value = sensitivitySlider->Value();
    if (value < 0 || value > maxSensitivity) return;
    _playerInputTuner->SetSensitivity(value);
    _settingsDataProvider->SaveSensitiveData(value);
    _data.isSensitivityChanged = true;
}

void GUISettingsPopover::ChangeSoundVolume() {
    _settingsDataProvider->SaveSoundVolume(RoundedVolume(*soundSlider));
    _data.isSoundChanged = true;
}

void GUISettingsPopover::ChangeMusicVolume() {
    _settingsDataProvider->SaveMusicVolume(RoundedVolume(*musicSlider));
    _data.isMusicChanged = true;
}

// The rate is stored first, because `MarkCurrentFPS` reads it back and `UpdateFPS` is passed none.
// No flag is set: `WillHide` finds the change by itself.
void GUISettingsPopover::SetFPS(TargetFPS fps) {
    _settingsDataProvider->SetFPS(fps);
    _gameController->UpdateFPS();
    MarkCurrentFPS();
}

void GUISettingsPopover::MarkCurrentFPS() {
    fps30Button->SetSelected(_settingsDataProvider->GetFPS() == TargetFPS::FPS30);
    fps60Button->SetSelected(_settingsDataProvider->GetFPS() == TargetFPS::FPS60);
}
