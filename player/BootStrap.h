/// Starts the first-person controller with the right kind of input. F2 switches that kind and Tab the settings.
#pragma once

#include "platform/firstperson/PlayerInputTuner.h"

class FirstPersonController;
class GameController;
class GUISettingsPopover;
class SettingsDataProvider;

class BootStrap final : public Component {
public:
    InputConfigData inputConfigData;
    Required<PlayerInputTuner> playerInputTuner{"playerInputTuner"};
    Required<FirstPersonController> player{"player"};
    Required<GUISettingsPopover> settingsPopover{"settingsPopover"};
    Required<SettingsDataProvider> settingsDataProvider{"settingsDataProvider"};
    Required<GameController> gameController{"gameController"};

private:
    void WhenCreated() override;
    void EachFrame(float deltaTime) override;
};
