/*
 * Pays a level's money into the data as soon as it is set, then lets the player claim the coins,
 * doubled after a rewarded ad. A claim leads to OnConfirm, which sends the coins to the money
 * panel; their landing hides the popover, and OnHidden reports back to the caller.
 * `_unclaimedMoney` links these steps: a SetData that comes in the middle raises it again and
 * keeps the popover open. Init must precede SetData, which needs the data provider.
 */
#include "ui/level/GUILevelUpPopover.h"

#include "foundation/data/Counts.h"
#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "services/game/ads/AdPlacement.h"
#include "services/game/ads/AdsController.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"

void GUILevelUpPopover::WhenCreated() {
    GUIPopover::WhenCreated();
    claim2xButton->OnClick += {this, &GUILevelUpPopover::OnRewardedConfirm};
    claimButton->OnClick += {this, &GUILevelUpPopover::OnConfirm};
    claimTransparentButton->OnClick += {this, &GUILevelUpPopover::OnConfirm};
}

void GUILevelUpPopover::Init(GUIMoneyPanel& moneyPanel, AdsController& adsController, DataProvider& dataProvider) {
    _moneyPanel = moneyPanel;
    _adsController = adsController;
    _dataProvider = dataProvider;
}

void GUILevelUpPopover::SetData(const LevelData& levelData, Callback<> onHidden) {
    _moneyCount = levelData.money;
    levelLabel->SetNumber(levelData.level);
    _onHidden = std::move(onHidden);
    Credit(_moneyCount);
}

void GUILevelUpPopover::Credit(int money) {
    _unclaimedMoney = Counts::Add(_unclaimedMoney, money);
    _dataProvider->IncreaseMoney(money);
}

void GUILevelUpPopover::Show() {
    GUIPopover::Show({this, &GUILevelUpPopover::OfferClaims});
}

void GUILevelUpPopover::Hide() {
    GUIPopover::Hide({this, &GUILevelUpPopover::OnHidden});
}

void GUILevelUpPopover::WillShow() {
    // Clears what an earlier level-up may have left, such as visible buttons or ones its claim
    // disabled.
    WithdrawClaims();
    SetClaimsInteractable(true);
    audioSource->Play();
    playerResourceItemView->Show(_moneyCount, false);
}

void GUILevelUpPopover::OfferClaims() {
    // With an ad ready, the doubling offer stands alone until the timer adds the quiet claim.
    // Without one, the plain claim appears at once and no timer runs.
    _isTimerActive = _adsController->IsRewardedAdReady();
    _timer = delayToShowClaimButton;
    (_isTimerActive ? claim2xButton : claimButton)->Node().SetActive(true);
}

void GUILevelUpPopover::WithdrawClaims() {
    _isTimerActive = false;
    for (Button* button : Claims()) button->Node().SetActive(false);
}

void GUILevelUpPopover::SetClaimsInteractable(bool interactable) {
    for (Button* button : Claims()) button->SetInteractable(interactable);
}

void GUILevelUpPopover::EachFrame(float deltaTime) {
    if (!_isTimerActive) return;
    _timer -= deltaTime;
    if (_timer > 0) return;
    _isTimerActive = false;
    claimTransparentButton->Node().SetActive(true);
}

void GUILevelUpPopover::OnRewardedConfirm() {
    // Holds the countdown during the ad. An unrewarded ad resumes it with the time left; if it had
    // already run out, the next frame just activates the same button again.
    _isTimerActive = false;
    SetClaimsInteractable(false);
    _adsController->ShowRewardedAd({this, &GUILevelUpPopover::OnAdFinished}, AdRewardableTriggers::Claim2xPlacement);
}

void GUILevelUpPopover::OnAdFinished(bool isRewarded) {
    if (!isRewarded) {
        _isTimerActive = true;
        return SetClaimsInteractable(true);
    }
    // SetData has already credited the first share, so only the second is added: for 100, the data
    // gains another 100 and the display shows 200.
    Credit(_moneyCount);
    _moneyCount *= 2;
    OnConfirm();
}

void GUILevelUpPopover::OnConfirm() {
    SetClaimsInteractable(false);
    playerResourceItemView->Show(_moneyCount, false);
    // The total is emptied before the coins fly, so anything above zero when they land comes from
    // a later SetData.
    _moneyPanel->AcceptReward(true, playerResourceItemView->ResourceContainer(), std::exchange(_unclaimedMoney, 0),
                              {this, &GUILevelUpPopover::OnCoinsLanded});
}

void GUILevelUpPopover::OnCoinsLanded() {
    if (!HasNewerLevel()) Hide();
}

void GUILevelUpPopover::OnHidden() {
    WithdrawClaims();
    // Taking the callback out before running it means it runs once for each SetData at most.
    if (!HasNewerLevel()) std::exchange(_onHidden, {})();
}
