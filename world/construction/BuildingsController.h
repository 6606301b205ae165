/// Owns the pins of the current prison level, and runs the purchase of a building from pin to celebration.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "player/combat/IPlayerCombatControllerEnemyObserver.h"

class BuildPin;
class Building;
class BuildingsController;
class Camera;
class DataProvider;
class FirstPersonController;
class GUIController;
class GameObjectPool;
class PrisonController;
struct BuildingConfig;

class IBuildingsControllerObserver {
public:
    virtual ~IBuildingsControllerObserver() = default;
    virtual void BuildingControllerOnBuilt(BuildingsController& /*controller*/, Building& /*building*/) {}
};

class BuildingsController final : public Component,
                                  public Observable<IBuildingsControllerObserver>,
                                  public IPlayerCombatControllerEnemyObserver {
public:
    static constexpr int NonSelectedIndex = -1;

    /// One for each building of any level.
    std::vector<Building*> buildings;
    Required<Camera> buildCamera{"buildCamera"};
    Template buildPinPrefab;
    /// Its argument is the building's name.
    LocalizedString readyToBuildLabel;

    /// Restores every building's saved state.
    void Init(DataProvider& dataProvider, GUIController& guiController, PrisonController& prisonController,
              FirstPersonController& player, Camera& playerCamera, GameObjectPool& pool,
              PlayerCombatController& combatController);

    /// In the order of the current level's buildings.
    const std::vector<BuildPin*>& Pins() const { return _pins; }
    /// The pin whose off-screen marker shows.
    int CurrentSelectedIndex() const { return _currentSelectedIndex; }
    void SetCurrentSelectedIndex(int index);

    void OnPlayerEnemyAdded(PlayerCombatController& combatController, IFighter& enemy) override;
    void OnPlayerEnemyRemoved(PlayerCombatController& combatController, IFighter& enemy) override;

private:
    Building& BuildingOf(const BuildingConfig& config) const;
    void GeneratePins();
    void UpdateReadyToBuildBuildings();
    void OnCurrentReadyToBuildUpdated(int previousNumber);
    void OnPrisonLevelUpdated();

    // The purchase, in order.
    void OnBuildingPinSelected(const BuildingConfig& config, BuildPin& pin);
    void OnPurchasingConfirmed(bool isConfirm);
    void ShowBuildingSite();
    void CountPriceDown();
    void HidePin();
    void Build();
    void ReturnCamera();
    void ShowPlayer();
    void Fade(bool isOpaque, Callback<> onComplete);

    DataProvider* _dataProvider = nullptr;
    GUIController* _gui = nullptr;
    FirstPersonController* _player = nullptr;
    Camera* _playerCamera = nullptr;
    GameObjectPool* _pool = nullptr;
    const BuildingConfig* _currentSelectedConfig = nullptr;
    BuildPin* _currentSelectedPin = nullptr;
    std::vector<BuildPin*> _pins;
    int _currentSelectedIndex = NonSelectedIndex;
};
