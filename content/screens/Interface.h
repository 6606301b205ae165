/// The whole interface of the game scene.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

class DataProvider;
class GUIController;
class MobilePlayerInputHandler;
class PlayerInputTuner;
class PrisonerSpriteProvider;
class TapInputTracker;

namespace Content {

struct InterfaceParts {
    GUIController* gui = nullptr;
    PrisonerSpriteProvider* prisonerSpriteProvider = nullptr;
    MobilePlayerInputHandler* mobileInputHandler = nullptr;
    std::vector<TapInputTracker*> tapTrackers;
    /// A `GUITapVisualizer`, for the debug options.
    Template tapVisualizerPrefab;
};

/// Also hands the touch controls to `inputTuner`. Only markers activated after its creation hooks are shown.
InterfaceParts BuildInterface(DataProvider& dataProvider, PlayerInputTuner& inputTuner);

} // namespace Content
