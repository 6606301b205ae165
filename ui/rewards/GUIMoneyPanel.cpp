/*
 * Keeps two amounts: the one on display and the target that all gains and purchases lead to. The
 * target changes as soon as a reward or purchase is announced, while the display catches up coin
 * by coin or by a count-down. `UpdateMoneyCount` closes the gap between them. A tap on the counter
 * opens or closes the resource panels below it.
 */
#include "ui/rewards/GUIMoneyPanel.h"

#include "foundation/data/Counts.h"
#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Label.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/rewards/GUIFactoryResourcesPanel.h"
#include "ui/rewards/GUIMoneyPanelAnimator.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"
#include "ui/rewards/GUIPlayerResourceDeductionAnimator.h"
#include "ui/rewards/GUIReceivingResourcesPanel.h"

void GUIMoneyPanel::Init(DataProvider& dataProvider, GameObjectPool& pool) {
    _dataProvider = dataProvider;
    _currentMoneyCount = _targetMoneyCount = dataProvider.GetMoneyCount();
    ShowAmount(_currentMoneyCount);
    panelAnimator->Init(*moneyTransform, pool);
    resourcesPanel->Init(dataProvider);
    receivingResourcesPanel->Init(pool, dataProvider);
}

void GUIMoneyPanel::AcceptReward(bool showFirst, const RectTransform& container, int count,
                                 PlayerResourceAnimationParameters parameters, Callback<> onComplete) {
    _targetMoneyCount = Counts::Add(_targetMoneyCount, count);
    // The origin is taken now, because the flight may have to wait for the counter to appear and
    // the container may have moved or gone by then.
    const auto fly = [this, origin = container.WorldCenter(), count, parameters, onComplete] {
        panelAnimator->playerResourceAnimator->Animate(origin, count, parameters, {this, &GUIMoneyPanel::OnCoinLanded},
                                                       onComplete, {this, &GUIMoneyPanel::UpdateMoneyCount});
    };
    panelAnimator->Run(showFirst, {this, fly});
}

void GUIMoneyPanel::AcceptReward(bool showFirst, const RectTransform& container, int count, Callback<> onComplete) {
    AcceptReward(showFirst, container, count, PlayerResourceAnimationParameters::GenerateDefaultParameters(),
                 onComplete);
}

// With 100 shown, 50 in the air and 30 to spend, the target goes from 150 to 120 and the display
// counts from 150 down to 120. `_currentMoneyCount` isn't touched here, which is why
// `UpdateMoneyCount` has to follow.
void GUIMoneyPanel::SpendMoney(bool showFirst, int count, Callback<> onComplete) {
    // Widened before the minus sign, as negating the smallest int would overflow.
    _targetMoneyCount = Counts::Add(_targetMoneyCount, -std::int64_t{count});
    // Coins that are still in the air count as landed: they may be what is being spent.
    const auto countDown = [this, from = _targetMoneyCount + count, count, onComplete] {
        panelAnimator->playerResourceDeductionAnimator->AnimateSpendMoney(
            from, count, {this, &GUIMoneyPanel::ShowAmount}, onComplete);
    };
    panelAnimator->Run(showFirst, {this, countDown});
}

void GUIMoneyPanel::UpdateMoneyCount() {
    _currentMoneyCount = _targetMoneyCount;
    ShowAmount(_currentMoneyCount);
    _dataProvider->UpdateReadyToBuild(true);
}

void GUIMoneyPanel::AddMoney(int count) {
    _targetMoneyCount = Counts::Add(_targetMoneyCount, count);
    UpdateMoneyCount();
}

void GUIMoneyPanel::OnCoinLanded(int amount) {
    coinAudioSource->Play();
    moneyPunchAnimator->Play();
    // The cap matters when a purchase has lowered the target, or `UpdateMoneyCount` has already
    // shown it, while coins are still landing.
    _currentMoneyCount = std::min(_currentMoneyCount + amount, _targetMoneyCount);
    ShowAmount(_currentMoneyCount);
}

void GUIMoneyPanel::ShowAmount(int amount) {
    label->SetNumber(amount);
}

void GUIMoneyPanel::OnPointerUp(const PointerEvent& event) {
    GUITapButton::OnPointerUp(event);
    // The receiving panel comes first: while it is up, a tap closes it and leaves the stock panel
    // as it is.
    if (receivingResourcesPanel->IsVisible()) {
        receivingResourcesPanel->Hide();
    } else if (resourcesPanel->IsVisible()) {
        resourcesPanel->Hide();
    } else {
        resourcesPanel->Show();
    }
}
