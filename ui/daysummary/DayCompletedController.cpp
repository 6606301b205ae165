/*
 * Leads the day's summary through a chain of callbacks: the popover appears, its rows are listed,
 * the total flies to the money panel, and the continue button is let through. ShowDayCompleted
 * starts the chain, and each step hands the next one over as the callback of its own animation.
 * The second half starts with the player's press on the button, which hides the popover and then
 * tidies up. Adverts are held back from the start until the popover has gone.
 */
#include "ui/daysummary/DayCompletedController.h"

#include <utility>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/core/Ref.h"
#include "services/game/ads/AdsController.h"
#include "ui/daysummary/DayCompletedViews.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/rewards/GUIMoneyPanel.h"

// The reward for a prisoner is read once, here, so a later change in DataProvider doesn't reach
// the summaries.
DayCompletedController::DayCompletedController(PrisonerSpriteProvider& prisonerSpriteProvider,
                                               DataProvider& dataProvider, AdsController& adsController,
                                               PrisonersGenerator& prisonersGenerator,
                                               GUIDayCompletedPopover& dayCompletedPopover, GUIMoneyPanel& moneyPanel)
    : _prisonerSpriteProvider(prisonerSpriteProvider),
      _dataProvider(dataProvider),
      _adsController(adsController),
      _prisonersGenerator(prisonersGenerator),
      _dayCompletedPopover(dayCompletedPopover),
      _moneyPanel(moneyPanel),
      _rewardForPrisoner(dataProvider.DayRewardForPrisoner()) {
    dayCompletedPopover.OnContinue += {this, &DayCompletedController::OnContinue};
}

void DayCompletedController::ShowDayCompleted(Callback<> onVisible, Callback<> onDone, Callback<> onDisappeared) {
    // There is one set of callbacks, so a second call before the first summary has ended would
    // replace them. They are empty by default and are called without a test.
    _onVisible = std::move(onVisible);
    _onDone = std::move(onDone);
    _onDisappeared = std::move(onDisappeared);
    _adsController.SetAdInactiveFromDayComplete();
    // The summary is about the day before the current one: when the current day is 5, the popover
    // gets 4.
    _dayCompletedPopover.Activate(_dataProvider.GetCurrentDay() - 1, {this, &DayCompletedController::OnPopoverActive});
}

void DayCompletedController::OnPopoverActive() {
    // Runs before the lists are read, so whatever it changes in the data already counts in the
    // rows below.
    _onVisible();
    std::vector<PrisonerInfo> prisoners;
    for (const Ref<Prisoner>& prisoner : _prisonersGenerator.Prisoners()) {
        prisoners.push_back(
            {_prisonerSpriteProvider.GetPrisonerIcon(*prisoner), prisoner->Name(), 0, _rewardForPrisoner});
    }
    std::vector<IncomeObjectInfo> built, notBuilt;
    for (const IncomeObjectConfig* config : _dataProvider.GetBuiltIncomeObjectsConfigs())
        built.push_back({config->sprite, true, config->incomePerDay});
    for (const IncomeObjectConfig* config : _dataProvider.GetNotBuiltIncomeObjectsConfigs())
        notBuilt.push_back({config->inactiveSprite, false, 0});
    _dayCompletedPopover.SetupViews(prisoners, built, notBuilt, {this, &DayCompletedController::OnAllViewsShown});
}

void DayCompletedController::OnAllViewsShown() {
    // With nothing earned there are no coins to send, and OnRewardAccepted would not be reached,
    // so the button is shown right away.
    if (_dayCompletedPopover.Reward() == 0) return _dayCompletedPopover.SetContinueActive(true);
    GUIDayCompletedMoneyPanel& total = _dayCompletedPopover.MoneyPanel();
    // Lets the total sort apart from its parent canvas during the flight. OnRewardAccepted takes
    // this back before the button appears.
    total.SetOverrideCanvasSortingOrder(true);
    _moneyPanel.AcceptReward(true, total.MoneyIcon(), _dayCompletedPopover.Reward(),
                             {this, &DayCompletedController::OnRewardAccepted});
}

void DayCompletedController::OnRewardAccepted() {
    _dayCompletedPopover.MoneyPanel().SetOverrideCanvasSortingOrder(false);
    _dayCompletedPopover.SetContinueActive(true);
}

void DayCompletedController::OnContinue() {
    _onDone();
    // The cleaning up waits until the popover is hidden, as Clear would otherwise take the rows
    // away before the player's eyes. _onDone has already run by then, while _onDisappeared runs
    // before adverts are allowed again.
    _dayCompletedPopover.Hide({this, [this] {
                                   _onDisappeared();
                                   _adsController.SetAdActiveFromDayComplete();
                                   _dayCompletedPopover.Clear();
                               }});
}
