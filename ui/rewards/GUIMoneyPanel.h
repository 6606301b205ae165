/// The money counter. It only follows the saved money: whoever grants or spends some tells the data provider.
#pragma once

#include "ui/hud/GUITapButton.h"
#include "ui/rewards/PlayerResourceAnimationParameters.h"

class DataProvider;
class GUIFactoryResourcesPanel;
class GUIMoneyPanelAnimator;
class GUIPunchAnimator;
class GUIReceivingResourcesPanel;
class GameObjectPool;
class Label;
class SFXAudioSource;

class GUIMoneyPanel final : public GUITapButton {
public:
    /// Where the coins fly to.
    Required<RectTransform> moneyTransform{"moneyTransform"};
    Required<Label> label{"label"};
    Required<GUIPunchAnimator> moneyPunchAnimator{"moneyPunchAnimator"};
    Required<SFXAudioSource> coinAudioSource{"coinAudioSource"};
    Required<GUIMoneyPanelAnimator> panelAnimator{"panelAnimator"};
    Required<GUIFactoryResourcesPanel> resourcesPanel{"resourcesPanel"};
    Required<GUIReceivingResourcesPanel> receivingResourcesPanel{"receivingResourcesPanel"};

    void Init(DataProvider& dataProvider, GameObjectPool& pool);

    GUIReceivingResourcesPanel& ReceivingResourcesPanel() const { return *receivingResourcesPanel; }

    /// `showFirst` brings the counter into view before the coins fly. `onComplete` follows this flight's last coin.
    void AcceptReward(bool showFirst, const RectTransform& container, int count,
                      PlayerResourceAnimationParameters parameters, Callback<> onComplete);
    void AcceptReward(bool showFirst, const RectTransform& container, int count, Callback<> onComplete = {});
    /// Counts down. Follow it with `UpdateMoneyCount`.
    void SpendMoney(bool showFirst, int count, Callback<> onComplete = {});
    /// Shows the amount that all flights and purchases so far lead to, and lets the buildings know.
    void UpdateMoneyCount();
    /// Money that has come without a flight.
    void AddMoney(int count);

    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCoinLanded(int amount);
    void ShowAmount(int amount);

    Ref<DataProvider> _dataProvider;
    int _currentMoneyCount = 0;
    int _targetMoneyCount = 0;
};
