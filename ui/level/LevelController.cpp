/*
 * Decides when the level-up popover and the day's summary may appear. A level-up is stored in
 * `_levelData`, tried at once, and tried again at each enemy removal until the player has no
 * enemies. A summary requested while the popover is up is kept as its three callbacks and replayed
 * when the popover hides. Init must come before either request, as it supplies both popups and
 * registers for the removals.
 */
#include "ui/level/LevelController.h"

#include "player/combat/PlayerCombatController.h"
#include "ui/GUIController.h"
#include "ui/daysummary/DayCompletedController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/level/GUILevelUpPopover.h"

void LevelController::Init(PlayerCombatController& playerCombatController,
                           DayCompletedController& dayCompletedController, GUIController& gui,
                           AdsController& adsController, DataProvider& dataProvider) {
    _playerCombatController = playerCombatController;
    _dayCompletedController = dayCompletedController;
    _levelUpPopover = gui.LevelUpPopover();
    _levelUpPopover->Init(gui.HUDView().MoneyPanel(), adsController, dataProvider);
    playerCombatController.AddEnemyObserver(this);
}

void LevelController::ShowLevelUpPopup(const LevelData& levelData) {
    _levelData = levelData;
    ShowWaitingLevelUp();
}

void LevelController::OnPlayerEnemyRemoved(PlayerCombatController&, IFighter&) {
    ShowWaitingLevelUp();
}

void LevelController::ShowWaitingLevelUp() {
    if (!_levelData || _playerCombatController->HasEnemies()) return;
    // The level is taken out of storage as it is handed over, so the next enemy removal doesn't
    // show it again.
    _levelUpPopover->SetData(*std::exchange(_levelData, std::nullopt), {this, &LevelController::OnLevelUpPopoverHide});
    _levelUpPopover->Show();
    _isLevelUpPopupShown = true;
}

void LevelController::ShowDayCompletePopup(Callback<> onPopoverShown, Callback<> onDone, Callback<> onDisappeared) {
    if (_isLevelUpPopupShown) {
        _dayCompletedData = {onPopoverShown, onDone, onDisappeared};
        return;
    }
    // Cleared so that a later level-up's hiding doesn't replay this summary.
    _dayCompletedData.reset();
    const auto onVisible = [this, onPopoverShown] {
        OnDayCompletePopupShown();
        onPopoverShown();
    };
    _dayCompletedController->ShowDayCompleted({this, onVisible}, onDone, onDisappeared);
}

void LevelController::OnLevelUpPopoverHide() {
    // The flag has to fall before the replay, or the request would be stored again instead of
    // shown.
    _isLevelUpPopupShown = false;
    if (const auto waiting = _dayCompletedData)
        ShowDayCompletePopup(waiting->onPopoverShown, waiting->onDone, waiting->onDisappeared);
}
