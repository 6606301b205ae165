/// The root of the game's interface, through which everything else reaches the display and the popovers.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/storage/DataFiles.h"

// These types are only named here, since the fields, accessors and parameters below need no more
// than that. Code that calls a method on a view it got from this class has to include that view's
// own header.
class AdsController;
class BuildingsController;
class Canvas;
class DataProvider;
class FollowersController;
class GUIAcceptPopover;
class GUIAdBreakPopover;
class GUIBuildingInfoPopover;
class GUIChiefTutorialView;
class GUIDayCompletedPopover;
class GUIDefeatPopover;
class GUIDialogueView;
class GUIFadeAnimatorWithInputBlock;
class GUIGetRewardableIncomeObjectPopover;
class GUIGetRewardableItemPopover;
class GUIGetRewardablePopover;
class GUIGetRewardableSceneMoneyPopover;
class GUIGetRewardableWeaponPopover;
class GUIHUDView;
class GUIHandTutorialView;
class GUILevelUpPopover;
class GUIPrisonBuildingsPopover;
class GUIPrisonTargetsPopover;
class GUIQuestsPopover;
class GUIRehabCompletePopover;
class GUIRehabilitationGamePopover;
class GUIRehabilitationProgressSlider;
class GUISettingsPopover;
class GUIShopPopover;
class GUISkipBuildingAnimationView;
class GUIStatuePopover;
class GUITooltipView;
class GameObjectPool;
class LevelController;
class PlayerCombatController;
class PlayerInputTuner;
class PrisonerSpriteProvider;

// Holds the views of the interface and hands them out through accessors, so other code reaches a
// view by way of this class. `Init` has to come before any use. `GUIAcceptPopover` shows why: its
// `SetActive` uses the HUD view that its own `Init` stored, without asking whether there is one. A
// new view needs a `Required` field, an accessor if others are to reach it in the usual way, and
// its share of `Init` when it depends on collaborators.
class GUIController final : public Component {
public:
    // Each of these fields carries its own name as a string, so a rename has to change both to
    // keep them alike.
    Required<GUIDialogueView> dialogueView{"dialogueView"};
    Required<GUIHUDView> hudView{"hudView"};
    Required<GUIDayCompletedPopover> dayCompletePopover{"dayCompletePopover"};
    Required<GUIBuildingInfoPopover> guiBuildingInfoPopover{"guiBuildingInfoPopover"};
    Required<GUIPrisonBuildingsPopover> prisonBuildingsPopover{"prisonBuildingsPopover"};
    Required<GUISkipBuildingAnimationView> skipBuildingAnimationView{"skipBuildingAnimationView"};
    Required<GUIPrisonTargetsPopover> prisonTargetsPopover{"prisonTargetsPopover"};
    Required<GUIDefeatPopover> defeatPopover{"defeatPopover"};
    Required<GUISettingsPopover> settingsPopover{"settingsPopover"};
    Required<GUILevelUpPopover> levelUpPopover{"levelUpPopover"};
    Required<GUIAdBreakPopover> adBreakPopup{"adBreakPopup"};
    Required<GUIShopPopover> shopPopover{"shopPopover"};
    Required<GUIRehabilitationGamePopover> rehabilitationGamePopover{"rehabilitationGamePopover"};
    Required<GUIRehabCompletePopover> rehabilitationCompletedPopover{"rehabilitationCompletedPopover"};
    // This one is not a `UI::GUIPopover`. It has no `Show`, `Hide` or `IsShown`, it is opened and
    // closed with `SetActive`, and its `ChangedShownState` carries a bool instead of the popover.
    // Code that treats the popovers alike has to handle it apart.
    Required<GUIAcceptPopover> acceptPrisonersPopover{"acceptPrisonersPopover"};
    Required<GUIQuestsPopover> questsPopover{"questsPopover"};
    Required<GUIStatuePopover> statuePopover{"statuePopover"};
    Required<GUIGetRewardablePopover> rewardableCookPopover{"rewardableCookPopover"};
    Required<GUIGetRewardableSceneMoneyPopover> rewardableMoneyPopover{"rewardableMoneyPopover"};
    Required<GUIGetRewardableWeaponPopover> rewardableWeaponPopover{"rewardableWeaponPopover"};
    Required<GUIGetRewardableIncomeObjectPopover> rewardableIncomeObjectPopovers{"rewardableIncomeObjectPopovers"};
    // Clothes and shampoo share one popover type, so the compiler does not notice when the two are
    // mixed up. Only the names keep them apart, here and in the accessors.
    Required<GUIGetRewardableItemPopover> rewardableClothesPopover{"rewardableClothesPopover"};
    Required<GUIGetRewardableItemPopover> rewardableShampooPopover{"rewardableShampooPopover"};
    Required<GUITooltipView> buildingButtonTooltipView{"buildingButtonTooltipView"};
    Required<GUIHandTutorialView> handTutorial{"handTutorial"};
    Required<GUIChiefTutorialView> chiefTutorialView{"chiefTutorialView"};
    // This field and the canvas below have no accessor, unlike the views around them.
    Required<PlayerInputTuner> inputTuner{"inputTuner"};
    Required<Canvas> offscreenCanvas{"offscreenCanvas"};
    // Its touch blocking changes only when a fade arrives, on after a show and off after a hide.
    // An animated show therefore does not block yet while it runs, and a fade that is replaced on
    // the way leaves the blocking as it was.
    Required<GUIFadeAnimatorWithInputBlock> fadePanel{"fadePanel"};
    Required<GUIRehabilitationProgressSlider> progressSlider{"progressSlider"};

    /// When the popover has come up after a tap on its button.
    Event<> OnBuildingsPopoverShowed;
    Event<> OnTargetsPopoverShowed;

    // The accessors return references, so callers have no null to test for. They are const but
    // give out views that can be changed: a const controller does not protect its views.
    GUIDialogueView& DialogueView() const { return *dialogueView; }
    GUIHUDView& HUDView() const { return *hudView; }
    GUIDayCompletedPopover& DayCompletePopover() const { return *dayCompletePopover; }
    GUIBuildingInfoPopover& BuildingInfoPopover() const { return *guiBuildingInfoPopover; }
    GUIPrisonBuildingsPopover& PrisonBuildingsPopover() const { return *prisonBuildingsPopover; }
    GUISkipBuildingAnimationView& SkipBuildingAnimationView() const { return *skipBuildingAnimationView; }
    GUIPrisonTargetsPopover& PrisonTargetsPopover() const { return *prisonTargetsPopover; }
    GUIDefeatPopover& DefeatPopover() const { return *defeatPopover; }
    GUISettingsPopover& SettingsPopover() const { return *settingsPopover; }
    GUILevelUpPopover& LevelUpPopover() const { return *levelUpPopover; }
    GUIAdBreakPopover& AdBreakPopup() const { return *adBreakPopup; }
    GUIShopPopover& ShopPopover() const { return *shopPopover; }
    GUIRehabilitationGamePopover& RehabilitationGamePopover() const { return *rehabilitationGamePopover; }
    GUIRehabCompletePopover& RehabilitationCompletedPopover() const { return *rehabilitationCompletedPopover; }
    GUIAcceptPopover& AcceptPrisonersPopover() const { return *acceptPrisonersPopover; }
    GUIQuestsPopover& QuestsPopover() const { return *questsPopover; }
    GUIStatuePopover& StatuePopover() const { return *statuePopover; }
    GUIGetRewardablePopover& RewardableCookPopover() const { return *rewardableCookPopover; }
    GUIGetRewardableSceneMoneyPopover& RewardableMoneyPopover() const { return *rewardableMoneyPopover; }
    GUIGetRewardableWeaponPopover& RewardableWeaponPopover() const { return *rewardableWeaponPopover; }
    // Gives one popover, although the name of its field is a plural.
    GUIGetRewardableIncomeObjectPopover& RewardableIncomeObjectPopover() const {
        return *rewardableIncomeObjectPopovers;
    }
    GUIGetRewardableItemPopover& RewardableClothesPopover() const { return *rewardableClothesPopover; }
    GUIGetRewardableItemPopover& RewardableShampooPopover() const { return *rewardableShampooPopover; }
    GUITooltipView& BuildingButtonTooltipView() const { return *buildingButtonTooltipView; }
    GUIHandTutorialView& HandTutorial() const { return *handTutorial; }
    GUIChiefTutorialView& ChiefTutorialView() const { return *chiefTutorialView; }
    GUIFadeAnimatorWithInputBlock& FadePanel() const { return *fadePanel; }
    GUIRehabilitationProgressSlider& ProgressSlider() const { return *progressSlider; }

    /// Hands every part its collaborators. No popover may be shown before.
    void Init(DataProvider& dataProvider, BuildingsController& buildingsController,
              PrisonerSpriteProvider& prisonerSpriteProvider, PlayerCombatController& playerCombatController,
              FollowersController& followersController, LevelController& levelController, GameObjectPool& pool,
              AdsController& adsController);

    void OnBuilding();
    void OnTargets();
    void OnSettings();
    void OnQuests();

    /// When not visible, the cursor is left to the input mode.
    void SetCursorVisible(bool isVisible);
    void SetDialogueUIHidden(bool isHidden);
    /// For developers: a sample level-up, which pays like a real one.
    void ShowLevelUp();

private:
    /// The player is told once, and play goes on: the change is kept and written with a later one.
    void OnWriteFailed(const DataFiles::WriteFailure& failure);
    // A `UI::GUIPopover` that never receives the HUD view through its `Init` still opens and
    // closes, but it leaves the display in view. Such an omission shows only on screen, so a
    // popover added to this class needs checking for it.
    void GivePopoversTheDisplay();
    void Subscribes();
};
