/// A screen that shows a fresh prison's name and targets, and starts the game.
#pragma once

#include "platform/scene/Component.h"

class DataProvider;
class Label;
struct PrisonData;

class GUILobbyController final : public Component {
public:
    Required<Label> prisonNameText{"prisonNameText"};
    // Each target has a container apart from its value label, so a whole target can be switched on
    // or off without touching its text.
    Required<SceneObject> prisonLevelTargetContainer{"prisonLevelTargetContainer"};
    Required<Label> prisonLevelTargetValue{"prisonLevelTargetValue"};
    Required<SceneObject> releasedPrisonersTargetContainer{"releasedPrisonersTargetContainer"};
    Required<Label> releasedPrisonersTargetValue{"releasedPrisonersTargetValue"};
    Required<DataProvider> dataProvider{"dataProvider"};

    void UpdateData();
    void UpdateForPrison(const PrisonData& data);
    void OnPlay();

private:
    // Starting the component runs UpdateData by itself, whereas UpdateForPrison takes its data
    // from the caller.
    void WhenStarted() override { UpdateData(); }
};
