/*
 * Runs the purchase of buildings, from the pins of the current level to the finished building.
 * Changes in the data decide which pins are shown, affordable and marked. Choosing a pin opens the
 * popover, and a confirmation starts a chain in which each step hands the next one on as its
 * callback: fade, building site, price, pin, building, and back to the player. The selected pin
 * doubles as the sign that a purchase is under way, so every way out of the chain must clear it.
 */
#include "world/construction/BuildingsController.h"

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/physics/CharacterController.h"
#include "platform/rendering/Camera.h"
#include "platform/tweens/Tweens.h"
#include "player/combat/PlayerCombatController.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIFadeAnimator.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/buildings/GUISkipBuildingAnimationView.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/widgets/GUITooltipView.h"
#include "world/construction/BuildPin.h"
#include "world/construction/Building.h"

namespace {

// In real seconds.
constexpr float PauseBeforeBuilding = 0.6f;
constexpr float CelebrationLength = 2.5f;
/// Metres: the widest building, from its middle.
constexpr float StepOutDistance = 3;

} // namespace

void BuildingsController::Init(DataProvider& dataProvider, GUIController& guiController,
                               PrisonController& prisonController, FirstPersonController& player, Camera& playerCamera,
                               GameObjectPool& pool, PlayerCombatController& combatController) {
    _dataProvider = &dataProvider;
    _gui = &guiController;
    _player = &player;
    _playerCamera = &playerCamera;
    _pool = &pool;
    combatController.AddEnemyObserver(this);
    dataProvider.OnCurrentReadyToBuildUpdated += {this, &BuildingsController::OnCurrentReadyToBuildUpdated};
    dataProvider.OnPrisonLevelUpdated += {this, &BuildingsController::OnPrisonLevelUpdated};
    // Each building is set up before the pins are made, because making them already asks buildings
    // to show themselves as locked.
    for (Building* building : buildings) {
        building->Init(dataProvider, prisonController);
        // What was built before appears at once, without the animation.
        building->SetBuilt(dataProvider.IsBuilt(building->Config()), false);
    }
    GeneratePins();
    buildCamera->Node().SetActive(false);
}

void BuildingsController::SetCurrentSelectedIndex(int index) {
    // The old index is looked up in the present list of pins, so it must be cleared before that
    // list is replaced.
    if (_currentSelectedIndex != NonSelectedIndex) _pins.at(_currentSelectedIndex)->SetMarkerShown(false);
    _currentSelectedIndex = index;
    if (index != NonSelectedIndex) _pins.at(index)->SetMarkerShown(true);
}

void BuildingsController::OnPlayerEnemyAdded(PlayerCombatController&, IFighter&) {
    // A single enemy is enough to withdraw the offers on all pins.
    for (BuildPin* pin : _pins) pin->SetInteractionDataEnabled(false);
}

void BuildingsController::OnPlayerEnemyRemoved(PlayerCombatController& combatController, IFighter&) {
    // The offers return only when the last enemy is gone.
    if (combatController.HasEnemies()) return;
    for (BuildPin* pin : _pins) pin->SetInteractionDataEnabled(true);
}

Building& BuildingsController::BuildingOf(const BuildingConfig& config) const {
    const auto found = std::ranges::find(buildings, &config, &Building::config);
    // Every building of a level's data must stand in the scene; a missing one stops the work here
    // instead of giving a null.
    if (found == buildings.end()) throw std::out_of_range("The scene has no building \"" + config.id + "\"");
    return **found;
}

void BuildingsController::GeneratePins() {
    // The list is emptied as the old pins go back to the pool, so it does not keep pins that may
    // be handed out again.
    for (BuildPin* pin : std::exchange(_pins, {})) _pool->Pool(pin->Node());
    // Pins are added in the order of the level's data, which lets an index into one list serve for
    // the other.
    for (const BuildingConfig* config : _dataProvider->GetCurrentPrisonLevelData().buildings) {
        Building& building = BuildingOf(*config);
        building.SetAsCurrentLevelBuilding();
        auto& pin = _pool->Get<BuildPin>(buildPinPrefab);
        TransformExtensions::Attach(pin.Node(), building.BuildTokenTransform());
        pin.Init(*config, {this, &BuildingsController::OnBuildingPinSelected});
        _pins.push_back(&pin);
    }
    // No event follows when nothing of a new level is affordable.
    UpdateReadyToBuildBuildings();
}

void BuildingsController::UpdateReadyToBuildBuildings() {
    const auto& ready = _dataProvider->CurrentReadyToBuild();
    const auto& ofLevel = _dataProvider->GetCurrentPrisonLevelData().buildings;
    // The first affordable building gets the marker. If the level lists A, B and C and only C is
    // ready, the index is 2; if none is ready, no pin is marked.
    SetCurrentSelectedIndex(ready.empty() ? NonSelectedIndex : IndexOf(ofLevel, ready.front()));
    for (BuildPin* pin : _pins) {
        // The pin of a built building is switched off but stays in the list, so that the later
        // indices still fit.
        pin->Node().SetActive(!_dataProvider->IsBuilt(*pin->BuildingConfig()));
        pin->SetCanBuild(Contains(ready, pin->BuildingConfig()));
    }
}

void BuildingsController::OnCurrentReadyToBuildUpdated(int previousNumber) {
    const auto& ready = _dataProvider->CurrentReadyToBuild();
    // The hint appears only when the number rises from none: going from 0 to 2 shows it, going
    // from 1 to 2 does not.
    if (previousNumber == 0 && !ready.empty()) {
        GUITooltipView& tooltip = _gui->BuildingButtonTooltipView();
        tooltip.Set({}, readyToBuildLabel, {ready.front()->localizedName});
        tooltip.SetVisible(true, true);
    }
    UpdateReadyToBuildBuildings();
}

void BuildingsController::OnPrisonLevelUpdated() {
    // Must come before the new pins, as the index belongs to the old level and could mark a wrong
    // pin or lie beyond the new list.
    SetCurrentSelectedIndex(NonSelectedIndex);
    GeneratePins();
}

void BuildingsController::OnBuildingPinSelected(const BuildingConfig& config, BuildPin& pin) {
    // One purchase at a time.
    if (_currentSelectedPin) return;
    _currentSelectedConfig = &config;
    _currentSelectedPin = &pin;
    GUIBuildingInfoPopover& popover = _gui->BuildingInfoPopover();
    popover.Init(config, true);
    _gui->SetCursorVisible(true);
    popover.Show();
    // Subscribed at each opening and taken off again at the answer, so that one answer is handled
    // once.
    popover.OnSelect += {this, &BuildingsController::OnPurchasingConfirmed};
}

void BuildingsController::OnPurchasingConfirmed(bool isConfirm) {
    GUIBuildingInfoPopover& popover = _gui->BuildingInfoPopover();
    _gui->SetCursorVisible(false);
    popover.OnSelect -= {this, &BuildingsController::OnPurchasingConfirmed};
    // The popover stays until the screen is covered, and the selected pin stays set to keep other
    // purchases out.
    if (isConfirm) return Fade(true, {this, &BuildingsController::ShowBuildingSite});
    // A refusal ends the purchase here, so pins can be chosen again.
    _currentSelectedPin = nullptr;
    popover.Hide({&popover, [&popover] { popover.Node().SetActive(false); }});
}

// Runs behind the opaque fade, so the change from the player's view to the build camera is not
// seen.
void BuildingsController::ShowBuildingSite() {
    _gui->BuildingInfoPopover().Node().SetActive(false);
    _player->Node().SetActive(false);
    TransformExtensions::Attach(buildCamera->Node(), BuildingOf(*_currentSelectedConfig).CameraTransform());
    buildCamera->Node().SetActive(true);
    Fade(false, {this, &BuildingsController::CountPriceDown});
}

void BuildingsController::CountPriceDown() {
    // The pin begins to shrink only when the money panel reports that it is done.
    _gui->hudView->MoneyPanel().SpendMoney(true, _currentSelectedConfig->price, {this, &BuildingsController::HidePin});
}

void BuildingsController::HidePin() {
    _currentSelectedPin->Hide(
        {this, [this] {
             // Real time keeps the pause the same whatever the speed of the game's clock.
             Tweens::DelayedCall(PauseBeforeBuilding, {this, &BuildingsController::Build}).InRealTime();
         }});
}

void BuildingsController::Build() {
    Building& building = BuildingOf(*_currentSelectedConfig);
    // Shown as built before the purchase is entered in the data, which happens only here, after
    // the price and the pin have had their turn.
    building.SetBuilt(true, true);
    _dataProvider->Build(*_currentSelectedConfig);
    _gui->hudView->MoneyPanel().UpdateMoneyCount();
    _gui->skipBuildingAnimationView->Show(CelebrationLength, {this, &BuildingsController::ReturnCamera});
    // Observers hear of the building as the celebration begins, while the build camera is still on
    // and the player switched off.
    _observator.Notify(&IBuildingsControllerObserver::BuildingControllerOnBuilt, *this, building);
}

void BuildingsController::ReturnCamera() {
    Fade(true, {this, &BuildingsController::ShowPlayer});
}

void BuildingsController::ShowPlayer() {
    // Cleared while the screen is covered, at the end of the chain. After the pin was hidden, this
    // pointer served only to block another purchase.
    _currentSelectedPin = nullptr;
    buildCamera->Node().SetActive(false);
    _playerCamera->SetEnabled(true);
    _gui->hudView->SetHUDHidden(false, false);
    _player->Node().SetActive(true);
    // A purchase by touch can be made from where the new building now stands.
    _player->body->StepOutOfSolids(StepOutDistance);
    Fade(false, {});
}

void BuildingsController::Fade(bool isOpaque, Callback<> onComplete) {
    _gui->fadePanel->SetVisible(isOpaque, true, onComplete);
}
