/// The composition root: it knows every controller of the game scene and starts them in one fixed order.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

// Declarations are enough, since the members hold these types only through pointers and wrappers.
// A source file that calls through a member must include that type's own header.
class AcceptController;
class AdsController;
class ArmoryController;
class ArmoryDataProvider;
class Boss;
class Brit;
class BuildingsController;
class Camera;
class ClothesShelfController;
class DataProvider;
class DayCompletedController;
class DaySummaryScheduler;
class DialogueController;
class DoorContainer;
class DuelFightersProvider;
class EnvironmentController;
class FactoryController;
class FeaturesController;
class FightController;
class FightUnitHandler;
class FirstPersonController;
class FollowersController;
class GUIController;
class GUIGetRewardableController;
class GameController;
class GameObjectPool;
class GlobalInputTracker;
class IRehabilitationObject;
class IncomeObjectsController;
class InventoryController;
class LevelController;
class MovementTracker;
class NeedsSystem;
class PlayerCombatController;
class PlayerObjectsInteractor;
class PlayerStateMachine;
class PrisonController;
class PrisonerBehaviorsFactory;
class PrisonerSpriteProvider;
class PrisonersGenerator;
class QuestsController;
class RehabilitationController;
class RehabilitationGameController;
class ReleaseController;
class RewardableMoneyController;
class SettingsDataProvider;
class ShopController;
class StatueController;
class TapInputTracker;
class TargetsController;
class TasksController;
class TutorialController;
struct DialogueData;
struct FightTaskGenerationConfig;
struct FoodsConfig;
struct PrisonerConfig;
struct TasksConfig;
struct TaskViewIconsConfig;

namespace Firebase {
class AnalyticsEventsSender;
class AnalyticsSystem;
} // namespace Firebase

/// Nothing in the scene starts its game logic by itself. What this creates lives as long as the scene.
class GameInitializeController final : public Component {
public:
    // Defined in the source file, because making the controllers needs their full types.
    GameInitializeController();

    // The world.
    Required<PrisonersGenerator> prisonersGenerator{"prisonersGenerator"};
    // In this class the text given to a Required member equals the member's name, so a rename has
    // to touch both.
    Required<BuildingsController> buildingsController{"buildingsController"};
    // Also the way to the cells, yard and kitchen rooms, which Init passes on to other
    // controllers.
    Required<PrisonController> prisonController{"prisonController"};
    Required<InventoryController> inventoryController{"inventoryController"};
    Required<TargetsController> targetsController{"targetsController"};
    Required<RewardableMoneyController> rewardableMoneyController{"rewardableMoneyController"};
    Required<ArmoryController> armoryController{"armoryController"};
    Required<StatueController> statueController{"statueController"};
    Required<IncomeObjectsController> incomeObjectsController{"incomeObjectsController"};
    Required<FactoryController> factoryController{"factoryController"};
    Required<ClothesShelfController> clothesShelfController{"clothesShelfController"};
    Required<FeaturesController> featuresController{"featuresController"};
    Required<EnvironmentController> environmentController{"environmentController"};
    Required<TutorialController> tutorialController{"tutorialController"};
    Required<DoorContainer> doorContainer{"doorContainer"};
    // One pool shared by the player's states, the inventory, the interface, the kitchen and
    // several facilities. Init hands it out but does not initialise it.
    Required<GameObjectPool> pool{"pool"};

    // The player.
    Required<FirstPersonController> player{"player"};
    // The buildings and the rehabilitation game get the camera itself; the prisoners generator
    // gets only its node.
    Required<Camera> playerCamera{"playerCamera"};
    Required<PlayerObjectsInteractor> objectsInteractor{"objectsInteractor"};
    Required<PlayerCombatController> combatController{"combatController"};
    Required<MovementTracker> playerMovementTracker{"playerMovementTracker"};
    Required<DialogueController> dialogueController{"dialogueController"};
    Required<GlobalInputTracker> globalInputTracker{"globalInputTracker"};
    // Passed on to the interactor in InitPlayer, so it has to be filled before Init.
    std::vector<TapInputTracker*> tapInputTrackers;

    // The characters.
    Required<PrisonerBehaviorsFactory> behaviorsFactory{"behaviorsFactory"};
    Required<Brit> brit{"brit"};
    Required<Boss> boss{"boss"};
    // Dereferenced when the accept flow is made, so it must no longer be null when Init runs.
    const DialogueData* britAcceptDialogue = nullptr;
    const DialogueData* acceptQuestDialogueData = nullptr;

    // Saved state and tuning.
    Required<DataProvider> dataProvider{"dataProvider"};
    Required<SettingsDataProvider> settingsDataProvider{"settingsDataProvider"};
    Required<ArmoryDataProvider> armoryDataProvider{"armoryDataProvider"};
    // Dereferenced in InitPlayer, so it must be set before Init.
    const FoodsConfig* foodsConfig = nullptr;
    // Passed to the task generators as a pointer and not dereferenced in this class, so a null
    // would get past Init's own code and reach them.
    const TasksConfig* tasksConfig = nullptr;
    // This class reads only the chase distance from it, for the fight flow.
    const PrisonerConfig* prisonerConfig = nullptr;
    const FightTaskGenerationConfig* fightGenerationConfig = nullptr;
    const TaskViewIconsConfig* taskViewIconsConfig = nullptr;

    // Needs, the interface and the services.
    Required<NeedsSystem> needsSystem{"needsSystem"};
    // The task generators receive it before its own Init, which is the last step of InitFlows.
    Required<RehabilitationGameController> rehabilitationGameController{"rehabilitationGameController"};
    Required<GUIController> guiController{"guiController"};
    Required<PrisonerSpriteProvider> prisonerSpriteProvider{"prisonerSpriteProvider"};
    Required<DaySummaryScheduler> daySummaryScheduler{"daySummaryScheduler"};
    Required<AdsController> adsController{"adsController"};
    Required<ShopController> shopController{"shopController"};
    // Read once, when the rehabilitation controller is created, so objects have to be in the list
    // before Init.
    std::vector<IRehabilitationObject*> rehabilitationObjects;

    // Valid from construction on, whereas the two accessors below dereference pointers that stay
    // empty until Init has passed InitInterface and InitPrisonAndTasks. Those two share their
    // names with types, which is why the types are written with a leading ::.
    TasksController& TaskController() const { return *_taskController; }
    ::DayCompletedController& DayCompletedController() const { return *_dayCompletedController; }
    ::RehabilitationController& RehabilitationController() const { return *_rehabilitationController; }

    /// Once, when the scene starts.
    void Init(GameController& gameController);
    /// For debugging: one more rehabilitation ticket.
    void AddRehabTicket();

private:
    // The stages of `Init`, in order.
    void InitPlayer(GameController& gameController);
    // Leaves the day-completed controller set.
    void InitInterface();
    // Leaves the rehabilitation controller set, which the analytics-independent flows and the
    // behaviours build on.
    void InitPrisonAndTasks();
    // Relies on the rewardable controller from InitPlayer and on the initialised kitchen.
    void InitFacilities();
    void SetupCommunicationCircles();
    void InitAnalytics();
    void InitFlows();

    // A shared_ptr remembers how to delete its object from the moment it takes it over, so this
    // class can be destroyed where the types are only declared. A unique_ptr would need the full
    // types there.
    std::shared_ptr<LevelController> _levelController;
    std::shared_ptr<FollowersController> _followersController;
    std::shared_ptr<QuestsController> _questsController;
    std::shared_ptr<DuelFightersProvider> _duelFightersProvider;
    std::shared_ptr<FightUnitHandler> _fightUnitHandler;
    std::shared_ptr<TasksController> _taskController;
    // This member and those below it are empty until their stage of Init has run.
    std::shared_ptr<PlayerStateMachine> _playerStateMachine;
    std::shared_ptr<GUIGetRewardableController> _rewardableController;
    std::shared_ptr<::DayCompletedController> _dayCompletedController;
    std::shared_ptr<::RehabilitationController> _rehabilitationController;
    // Nothing in this class calls the fight, release and accept controllers once they are stored.
    // Holding them here is what keeps them alive, so they are not spare fields.
    std::shared_ptr<FightController> _fightController;
    std::shared_ptr<ReleaseController> _releaseController;
    std::shared_ptr<AcceptController> _acceptController;
    // Declared before the system that refers to it. Members are destroyed in reverse order, so the
    // system's pointer is released first.
    std::shared_ptr<Firebase::AnalyticsEventsSender> _analyticsEventsSender;
    std::shared_ptr<Firebase::AnalyticsSystem> _analyticsSystem;
};
