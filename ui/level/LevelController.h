/// Keeps popups out of each other's way: a level-up waits out a fight, and the day's summary waits for a level-up.
#pragma once

#include <optional>

#include "foundation/data/LevelData.h"
#include "platform/core/Event.h"
#include "player/combat/IPlayerCombatControllerEnemyObserver.h"

class AdsController;
class DataProvider;
class DayCompletedController;
class GUIController;
class GUILevelUpPopover;

class LevelController final : public Object, public IPlayerCombatControllerEnemyObserver {
public:
    Event<> OnDayCompletePopupShown;

    void Init(PlayerCombatController& playerCombatController, DayCompletedController& dayCompletedController,
              GUIController& gui, AdsController& adsController, DataProvider& dataProvider);

    /// A second one replaces one that is still waiting.
    void ShowLevelUpPopup(const LevelData& levelData);
    void ShowDayCompletePopup(Callback<> onPopoverShown = {}, Callback<> onDone = {}, Callback<> onDisappeared = {});
    bool IsLevelUpPopupShown() const { return _isLevelUpPopupShown; }

    void OnPlayerEnemyRemoved(PlayerCombatController& player, IFighter& enemy) override;
    void OnLevelUpPopoverHide();

private:
    struct DayCompletedData {
        Callback<> onPopoverShown, onDone, onDisappeared;
    };

    void ShowWaitingLevelUp();

    Ref<PlayerCombatController> _playerCombatController;
    Ref<GUILevelUpPopover> _levelUpPopover;
    Ref<DayCompletedController> _dayCompletedController;
    std::optional<LevelData> _levelData;
    std::optional<DayCompletedData> _dayCompletedData;
    bool _isLevelUpPopupShown = false;
};
