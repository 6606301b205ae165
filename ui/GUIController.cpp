/*
 * Connects the heads-up display, the popovers and the dialogue view to the game's services, and
 * opens popovers when their buttons are clicked. Init has to run first: it hands each panel what
 * it needs, then gives the popovers the display, and subscribes to events last, when everything
 * they may touch is ready. After that, clicks and failed writes arrive through the subscribed
 * handlers, while other code calls the remaining methods directly.
 */
#include "ui/GUIController.h"

#include "foundation/data/LevelData.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/pictures/Sprite.h"
#include "player/dialogues/GUIDialogueView.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/buildings/GUIPrisonBuildingsPopover.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/hud/GUICombatView.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUIFoodPanel.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/notifications/GUINotificationPanel.h"
#include "ui/notifications/GUINotificationView.h"
#include "ui/notifications/GUITaskCompletedPanel.h"
#include "ui/offers/GUIAdBreakPopover.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/offers/GUIStatuePopover.h"
#include "ui/quests/GUIQuestsPopover.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/settings/GUISettingsPopover.h"
#include "ui/taskcard/GUITaskPanel.h"

void GUIController::Init(DataProvider& dataProvider, BuildingsController& buildingsController,
                         PrisonerSpriteProvider& prisonerSpriteProvider, PlayerCombatController&, FollowersController&,
                         LevelController& levelController, GameObjectPool& pool, AdsController& adsController) {
    GUIHUDView& hud = *hudView;
    hud.MoneyPanel().Init(dataProvider, pool);
    prisonBuildingsPopover->Init(dataProvider, buildingsController);
    hud.FoodsPanel().Init(prisonerSpriteProvider);
    // The task panel gets the money and level panels themselves, as does the panel for completed
    // tasks below, so both work with the same two displays.
    hud.TaskPanel().Init(hud.MoneyPanel(), hud.LevelPanel(), dataProvider);
    prisonTargetsPopover->Init(hud, dataProvider);
    hud.LevelPanel().Init(levelController, pool);
    dialogueView->Init(pool);
    defeatPopover->Init(adsController);
    dayCompletePopover->Init(pool);
    acceptPrisonersPopover->Init(hud);
    hud.NotificationView().TaskCompletedPanel().Init(hud.MoneyPanel(), hud.LevelPanel(), dataProvider);
    // Must come before Subscribes, which may add a notification at once if a write is already
    // failing.
    hud.NotificationPanel().Init(pool);
    rehabilitationGamePopover->Init(pool, *progressSlider);
    rehabilitationCompletedPopover->Init(prisonerSpriteProvider, pool, hud);
    questsPopover->Init(pool);
    hud.CommandPanel().Init(pool);
    // Runs after the popovers' own Init calls, so those in the list that need services as well
    // have them by now.
    GivePopoversTheDisplay();
    hud.CombatView().Init();
    Subscribes();
}

// The rehabilitation game and the offers of clothes and shampoo get none: they leave it showing.
void GUIController::GivePopoversTheDisplay() {
    // Held as pointers to the common base, so that the loop calls the base's Init with the
    // display. Four of them, for buildings, defeat, the completed day and quests, have also had an
    // Init of their own with other arguments. The popovers for targets, admission and completed
    // rehabilitation are not listed because they were given the display there.
    const std::vector<UI::GUIPopover*> popovers{settingsPopover,
                                                prisonBuildingsPopover,
                                                defeatPopover,
                                                levelUpPopover,
                                                guiBuildingInfoPopover,
                                                dayCompletePopover,
                                                adBreakPopup,
                                                shopPopover,
                                                rewardableCookPopover,
                                                rewardableMoneyPopover,
                                                rewardableWeaponPopover,
                                                rewardableIncomeObjectPopovers,
                                                statuePopover,
                                                questsPopover};
    for (UI::GUIPopover* popover : popovers) popover->Init(*hudView);
}

void GUIController::Subscribes() {
    DataFiles::OnWriteFailed() += {this, &GUIController::OnWriteFailed};
    // A write may have failed before this object subscribed, and that event will not come again
    // for it. The failure still standing is therefore reported by hand; a null pointer means there
    // is none.
    if (const DataFiles::WriteFailure* failing = DataFiles::Failing()) OnWriteFailed(*failing);
    hudView->BuildingsButton().OnClick += {this, &GUIController::OnBuilding};
    hudView->TargetButton().OnClick += {this, &GUIController::OnTargets};
    hudView->SettingsButton().OnClick += {this, &GUIController::OnSettings};
}

void GUIController::OnWriteFailed(const DataFiles::WriteFailure& failure) {
    // The file's name and the reason are put into the translated text, for instance
    // "GameData.json" and "No space left on device".
    hudView->NotificationPanel().AddNotification(
        Sprite::Emoji("💾"), LocalizedString("Hud", "save_failed").With(failure.name, failure.reason));
}

void GUIController::OnBuilding() {
    // The node is made active before Show, so the popover is already live when it is asked to
    // appear. The callback passed to Show leads to OnBuildingsPopoverShowed.
    prisonBuildingsPopover->Node().SetActive(true);
    prisonBuildingsPopover->Show({this, [this] { OnBuildingsPopoverShowed(); }});
}

void GUIController::OnTargets() {
    prisonTargetsPopover->Show({this, [this] { OnTargetsPopoverShowed(); }});
}

void GUIController::OnSettings() {
    settingsPopover->ShowPopover();
}

void GUIController::OnQuests() {
    questsPopover->ShowPopover();
}

void GUIController::SetCursorVisible(bool isVisible) {
    // A visible cursor is one released from the game, so showing it means unlocking it. Otherwise
    // the tuner sets the cursor up for play again.
    if (isVisible) return inputTuner->UnlockCursor();
    inputTuner->SetUpCursor();
}

void GUIController::SetDialogueUIHidden(bool isHidden) {
    // The flag says hidden while the node wants active, hence the negation. The whole view is
    // switched, with everything beneath it.
    dialogueView->Node().SetActive(!isHidden);
}

void GUIController::ShowLevelUp() {
    levelUpPopover->SetData({.level = 2, .money = 50}, {});
    levelUpPopover->Show();
}
