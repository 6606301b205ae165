/// Runs the day's summary, from the rows to the flight of the total. It credits nothing.
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "world/population/PrisonersGenerator.h"

class AdsController;
class DataProvider;
class GUIDayCompletedPopover;
class GUIMoneyPanel;
class PrisonerSpriteProvider;

class DayCompletedController final : public Object {
public:
    DayCompletedController(PrisonerSpriteProvider& prisonerSpriteProvider, DataProvider& dataProvider,
                           AdsController& adsController, PrisonersGenerator& prisonersGenerator,
                           GUIDayCompletedPopover& dayCompletedPopover, GUIMoneyPanel& moneyPanel);

    /// `onVisible` runs just before the earnings are added up.
    void ShowDayCompleted(Callback<> onVisible = {}, Callback<> onDone = {}, Callback<> onDisappeared = {});

private:
    void OnPopoverActive();
    void OnAllViewsShown();
    void OnRewardAccepted();
    void OnContinue();

    PrisonerSpriteProvider& _prisonerSpriteProvider;
    DataProvider& _dataProvider;
    AdsController& _adsController;
    PrisonersGenerator& _prisonersGenerator;
    GUIDayCompletedPopover& _dayCompletedPopover;
    GUIMoneyPanel& _moneyPanel;
    int _rewardForPrisoner;
    Callback<> _onVisible;
    Callback<> _onDone;
    Callback<> _onDisappeared;
};
