/// Pays a reward in the middle of the screen.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class DataProvider;
class GUILevelPanel;
class GUIMoneyPanel;
class GUIPlayerResourceItemView;
class PrisonTask;
class SFXAudioSource;
struct PrisonTaskReward;

class GUITaskCompletedPanel final : public Component {
public:
    Required<GUIPlayerResourceItemView> tokensView{"tokensView"};
    Required<GUIPlayerResourceItemView> moneyView{"moneyView"};
    Required<SFXAudioSource> taskCompleteAudioSource{"taskCompleteAudioSource"};

    void Init(GUIMoneyPanel& moneyPanel, GUILevelPanel& levelPanel, DataProvider& dataProvider);

    /// Credits the money at once. `onComplete` follows the last coin.
    void ShowMoneyReward(int moneyCount, Callback<> onComplete = {});
    void ShowTaskCompleted(const PrisonTask& task);
    void ShowReward(PrisonTaskReward reward);

private:
    Ref<GUIMoneyPanel> _moneyPanel;
    Ref<GUILevelPanel> _levelPanel;
    Ref<DataProvider> _dataProvider;
};
