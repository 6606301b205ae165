/// Volumes, look sensitivity, frame rate and the restart. Every change is saved at once.
/// What changed while the popover was open.
#pragma once

#include "foundation/settings/SettingsDataProvider.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/GUIPopover.h"

class GameController;
class PlayerInputTuner;
class Slider;

// While the popover is open only the three slider flags are written. The frame-rate flag and all
// the values are filled in as it hides, so a listener gets a complete record.
struct ModifiedSettingsData {
    bool isSensitivityChanged = false;
    bool isMusicChanged = false;
    bool isSoundChanged = false;
    bool isFPSChanged = false;
    float soundVolume = 0;
    float musicVolume = 0;
    float sensitivity = 0;
    float minSensitivity = 0;
    float maxSensitivity = 0;
    TargetFPS fps = TargetFPS::FPS30;
};

class GUIFPSButton final : public Component {
public:
    Required<SceneObject> selectedMark{"selectedMark"};

    void SetSelected(bool isSelected) { selectedMark->SetActive(isSelected); }
};

class GUISettingsPopover final : public UI::GUIPopover {
public:
    // The ends of the slider and of the clamp in `Init`. The minimum must not exceed the maximum,
    // or `std::clamp` is undefined.
    float minSensitivity = 0.02f;
    float maxSensitivity = 0.4f;
    Required<Slider> soundSlider{"soundSlider"};
    Required<Slider> musicSlider{"musicSlider"};
    Required<Slider> sensitivitySlider{"sensitivitySlider"};
    Required<GUIFPSButton> fps30Button{"fps30Button"};
    Required<GUIFPSButton> fps60Button{"fps60Button"};

    /// Only if something did change.
    Event<const ModifiedSettingsData&> OnPopoverClosedWithSettingsUpdates;

    using GUIPopover::Init;
    // An overload beside the base's `Init`, which the using-declaration keeps callable; without it
    // this one would hide it. The three objects are kept by address, so they must outlive the
    // popover's use of them.
    void Init(PlayerInputTuner& playerInputTuner, SettingsDataProvider& settingsDataProvider,
              GameController& gameController);

    // For the buttons.
    void OnSet30FPS() { SetFPS(TargetFPS::FPS30); }
    void OnSet60FPS() { SetFPS(TargetFPS::FPS60); }
    void OnRestart();

private:
    void WillShow() override;
    void WillHide() override;
    void ChangeSensitivity();
    void ChangeSoundVolume();
    void ChangeMusicVolume();
    void SetFPS(TargetFPS fps);
    void MarkCurrentFPS();

    // Null until `Init`, and not owned.
    PlayerInputTuner* _playerInputTuner = nullptr;
    SettingsDataProvider* _settingsDataProvider = nullptr;
    GameController* _gameController = nullptr;
    // The rate when the popover was last shown, or last hidden if that was later.
    TargetFPS _startFPS = TargetFPS::FPS30;
    ModifiedSettingsData _data;
};
