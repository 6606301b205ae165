/// Celebrates a new level, pays its money and offers to double it.
#pragma once

#include "ui/GUIPopover.h"

class AdsController;
class Button;
class DataProvider;
class GUIMoneyPanel;
class GUIPlayerResourceItemView;
class Label;
class SFXAudioSource;
struct LevelData;

class GUILevelUpPopover final : public UI::GUIPopover {
public:
    Required<Button> claim2xButton{"claim2xButton"};
    Required<Button> claimButton{"claimButton"};
    /// A quieter plain claim, which joins the offer after `delayToShowClaimButton`.
    Required<Button> claimTransparentButton{"claimTransparentButton"};
    Required<GUIPlayerResourceItemView> playerResourceItemView{"playerResourceItemView"};
    Required<Label> levelLabel{"levelLabel"};
    Required<SFXAudioSource> audioSource{"audioSource"};
    float delayToShowClaimButton = 3;

    using GUIPopover::Init;
    void Init(GUIMoneyPanel& moneyPanel, AdsController& adsController, DataProvider& dataProvider);

    /// Credits the level's money at once, before any claim.
    void SetData(const LevelData& levelData, Callback<> onHidden);
    void Show();
    void Hide();

private:
    void WhenCreated() override;
    void EachFrame(float deltaTime) override;
    void WillShow() override;

    void OfferClaims();
    void WithdrawClaims();
    void OnRewardedConfirm();
    void OnAdFinished(bool isRewarded);
    void OnConfirm();
    void OnCoinsLanded();
    void OnHidden();
    void Credit(int money);
    void SetClaimsInteractable(bool interactable);
    std::vector<Button*> Claims() const { return {claim2xButton, claimButton, claimTransparentButton}; }
    /// After a claim: another level-up has come meanwhile.
    bool HasNewerLevel() const { return _unclaimedMoney > 0; }

    Ref<GUIMoneyPanel> _moneyPanel;
    Ref<DataProvider> _dataProvider;
    Ref<AdsController> _adsController;
    int _moneyCount = 0;
    /// Credited but not yet sent to the counter: more than `_moneyCount` when one level-up has replaced another.
    int _unclaimedMoney = 0;
    float _timer = 0;
    bool _isTimerActive = false;
    Callback<> _onHidden;
};
