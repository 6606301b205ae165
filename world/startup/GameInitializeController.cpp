/*
 * Wires the game scene together by handing each controller the collaborators it works with, in one
 * fixed sequence. The constructor makes the objects that need nothing from the scene, and the
 * stages called by Init make the rest once their inputs exist. Later stages dereference what
 * earlier ones stored, so a stage moved forward can meet an empty pointer. Many controllers
 * receive a reference to another before that other has had its own Init, so during their Init they
 * may keep it but cannot count on its state.
 */
#include "world/startup/GameInitializeController.h"

#include "characters/behavior/PrisonerBehaviorsFactory.h"
#include "characters/staff/NPC.h"
#include "foundation/components/DoorContainer.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/data/ArmoryDataProvider.h"
#include "foundation/data/DataProvider.h"
#include "foundation/patterns/GameObjectPool.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "foundation/sound/SFXSoundSystem.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/admission/AcceptController.h"
#include "needs/admission/AcceptControllerFactory.h"
#include "needs/fights/DuelFightersProvider.h"
#include "needs/fights/FightController.h"
#include "needs/fights/FightControllerFactory.h"
#include "needs/fights/FightUnitHandler.h"
#include "needs/rehabilitation/RehabilitationController.h"
#include "needs/rehabilitation/RehabilitationControllerFactory.h"
#include "needs/rehabilitation/game/RehabilitationGameController.h"
#include "needs/release/ReleaseController.h"
#include "needs/release/ReleaseControllerFactory.h"
#include "platform/core/Make.h"
#include "platform/rendering/Camera.h"
#include "player/combat/PlayerCombatController.h"
#include "player/dialogues/DialogueController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/states/PlayerStateMachine.h"
#include "services/game/ads/AdsController.h"
#include "services/game/ads/GlobalInputTracker.h"
#include "services/game/analytics/AnalyticsEventsSender.h"
#include "services/game/analytics/AnalyticsSystem.h"
#include "services/game/shop/ShopController.h"
#include "tasks/builders/TaskGeneratorDeps.h"
#include "tasks/controller/TasksController.h"
#include "ui/GUIController.h"
#include "ui/daysummary/DayCompletedController.h"
#include "ui/daysummary/DaySummaryScheduler.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/level/LevelController.h"
#include "ui/notifications/GUINotificationView.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "world/armory/ArmoryController.h"
#include "world/chat/CommunicationParty.h"
#include "world/construction/BuildingsController.h"
#include "world/features/FeaturesController.h"
#include "world/inventory/InventoryController.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/population/FollowersController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/population/TargetsController.h"
#include "world/quests/QuestsController.h"
#include "world/rewards/IncomeObjectsController.h"
#include "world/rewards/RewardableMoneyController.h"
#include "world/rewards/StatueController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/YardRoomController.h"
#include "world/wardrobe/ClothesShelfController.h"
#include "world/workshop/FactoryController.h"

namespace {

// Goes into the one fight unit handler that the task generators, the prisoner behaviours and the
// fight flow share, so a change here reaches all three.
constexpr int MinUnitsForFight = 2;

} // namespace

// Made here rather than in a stage, so that references to these objects can be handed out at any
// point of Init, even before the object's own Init has run. The level controller, for example, is
// initialised in InitInterface and the task controller only in InitPrisonAndTasks.
GameInitializeController::GameInitializeController()
    : _levelController(Make<LevelController>()),
      _followersController(Make<FollowersController>()),
      _questsController(Make<QuestsController>()),
      _duelFightersProvider(Make<DuelFightersProvider>()),
      _fightUnitHandler(Make<FightUnitHandler>(MinUnitsForFight)),
      _taskController(Make<TasksController>()) {}

// Observers are told in the order in which they subscribe, and play can see that: move no line here lightly.
void GameInitializeController::Init(GameController& gameController) {
    // The two data providers go ahead of all controllers, so that one which reads stored data in
    // its own Init finds the provider initialised.
    dataProvider->Init();
    armoryDataProvider->Init();
    InitPlayer(gameController);
    InitInterface();
    InitPrisonAndTasks();
    InitFacilities();

    // By now the built cells are known and everybody who observes the population has subscribed.
    SetupCommunicationCircles();
    // Needs the generator's own Init, and that of the behaviours factory it was given, both done
    // in InitPrisonAndTasks.
    prisonersGenerator->SetupPrisoners();
    // Created back in InitPrisonAndTasks, because the behaviours factory and the prisoners
    // generator take a reference to it, but initialised only now that the prisoners are set up.
    _rehabilitationController->Init();

    SFXSoundSystem::Instance()->Init(*settingsDataProvider);
    InitAnalytics();
    InitFlows();
    // Depends on two earlier stages: InitPlayer made the rewardable controller, and
    // InitPrisonAndTasks initialised the cells room.
    clothesShelfController->Init(*pool, *objectsInteractor, *_rewardableController,
                                 prisonController->CellRoomController());
    // Comes last, when the task, level, interface and combat controllers it takes have all been
    // through their own Init.
    daySummaryScheduler->Init(*_taskController, *_levelController, *guiController, *dataProvider, *combatController,
                              *player);
}

// The interface, the prison and the prisoners generator are passed around here although their own
// Init comes in later stages. The receivers can store them, but a receiver that starts using their
// state during Init would be too early.
void GameInitializeController::InitPlayer(GameController& gameController) {
    // The state machine and the interactor refer to each other. The interactor belongs to the
    // scene and exists already, so the state machine has to be made before objectsInteractor->Init
    // dereferences it.
    _playerStateMachine = Make<PlayerStateMachine>();
    _playerStateMachine->Init(*objectsInteractor, *guiController->hudView->foodsPanel, *pool, *foodsConfig);
    doorContainer->Init();
    dialogueController->Init(*player, *objectsInteractor, *guiController);
    // The combat controller fills two separate parameters, so the repeated argument has to stay.
    // Its own Init follows only on the next statement.
    objectsInteractor->Init(*guiController, *_playerStateMachine, *combatController, *combatController,
                            tapInputTrackers, *player);
    combatController->Init(*player, *guiController, gameController, *objectsInteractor);
    // Asks the prison for its cells room before prisonController->Init has run, so that accessor
    // must not come to depend on the Init.
    playerMovementTracker->Init(prisonController->CellRoomController());
    // Must exist before the inventory is initialised below. The features, the reward money, the
    // armory, the income objects and the clothes shelf later get this same instance.
    _rewardableController = Make<GUIGetRewardableController>(*adsController, *guiController);
    inventoryController->Init(*prisonController, *pool, *playerMovementTracker, *objectsInteractor,
                              *_rewardableController);
    _followersController->Init(*prisonersGenerator);
}

// Each object made or initialised here is an argument of the next: the day-completed controller
// goes into the level controller, and the level controller into the interface. Reversing the order
// would dereference an empty pointer or pass on an uninitialised controller.
void GameInitializeController::InitInterface() {
    // Inside this class the plain name finds the accessor DayCompletedController(), which hides
    // the type, so the leading :: is needed to name the type. The popover and the money panel are
    // taken from the interface before its Init, so they must already be set.
    _dayCompletedController =
        Make<::DayCompletedController>(*prisonerSpriteProvider, *dataProvider, *adsController, *prisonersGenerator,
                                       *guiController->dayCompletePopover, *guiController->hudView->moneyPanel);
    _levelController->Init(*combatController, *_dayCompletedController, *guiController, *adsController, *dataProvider);
    guiController->Init(*dataProvider, *buildingsController, *prisonerSpriteProvider, *combatController,
                        *_followersController, *_levelController, *pool, *adsController);
}

// Builds a chain: the tasks need the prison, rehabilitation needs the tasks, the behaviours need
// rehabilitation, and the prisoners generator needs the behaviours. No prisoner is set up yet;
// that waits for SetupPrisoners.
void GameInitializeController::InitPrisonAndTasks() {
    prisonController->Init(*needsSystem);
    // Designated initialisers must follow the order in which TaskGeneratorDeps declares its
    // fields, so a new one cannot go just anywhere. The handler is passed as a bare pointer
    // without a share in its ownership; _fightUnitHandler keeps it alive.
    const TaskGeneratorDeps deps{.dialogueController = dialogueController,
                                 .prisonController = prisonController,
                                 .buildingController = buildingsController,
                                 .prisonersGenerator = prisonersGenerator,
                                 .guiController = guiController,
                                 .playerObjectsInteractor = objectsInteractor,
                                 .inventoryController = inventoryController,
                                 .dataProvider = dataProvider,
                                 .tasksConfig = tasksConfig,
                                 .fightUnitHandler = _fightUnitHandler.get(),
                                 .rehabilitationGameController = rehabilitationGameController,
                                 .playerCombatController = combatController};
    _taskController->Init(deps, *playerMovementTracker, *needsSystem);
    // Has to be filled before the next two calls, which dereference it. The factory is a temporary
    // that is gone after this statement; only the controller it created is kept.
    _rehabilitationController =
        RehabilitationControllerFactory(*dataProvider, *_taskController, *prisonersGenerator,
                                        *guiController->hudView->taskPanel->ticketsPanel, rehabilitationObjects)
            .Create();
    behaviorsFactory->Init(*prisonController, *player, *objectsInteractor, *_fightUnitHandler, *inventoryController,
                           *combatController, *_rehabilitationController, *factoryController, *_duelFightersProvider);
    // Takes just the camera's node, not the camera itself.
    prisonersGenerator->Init(*dataProvider, *prisonController, *combatController, *behaviorsFactory,
                             *dialogueController, *factoryController, *_rehabilitationController, playerCamera->Node());
    // The kitchen and the cells follow the prison's own Init. The features controller and the
    // clothes shelf are handed these rooms later and so get them initialised.
    prisonController->KitchenRoomController().Init(*pool, *playerMovementTracker);
    prisonController->CellRoomController().Init();
}

void GameInitializeController::InitFacilities() {
    GUIHUDView& hud = *guiController->hudView;
    targetsController->Init(*dataProvider, *guiController, *prisonersGenerator);
    statueController->Init(*guiController->statuePopover, *dataProvider, *adsController);
    // The reward, day-completed, level, interface and statue controllers were all given the ads
    // controller before this line, so none of them can count on it during their own Init.
    adsController->Init(*hud.mobilePlayerInputHandler, *_taskController, *guiController, *globalInputTracker);
    featuresController->Init(*pool, prisonController->KitchenRoomController(), *_rewardableController);
    rewardableMoneyController->Init(*pool, *hud.notificationView->taskCompletedPanel, *adsController,
                                    *_rewardableController, *_taskController);
    factoryController->Init(*pool, *hud.moneyPanel->receivingResourcesPanel, *dataProvider);
    // After everybody who listens for a building, so that a restored one is announced just as a bought one is.
    buildingsController->Init(*dataProvider, *guiController, *prisonController, *player, *playerCamera, *pool,
                              *combatController);
    shopController->Init(*guiController, *dataProvider);
    armoryController->Init(*armoryDataProvider, *objectsInteractor, *pool, *_rewardableController);
    incomeObjectsController->Init(*dataProvider, *_rewardableController);
}

void GameInitializeController::SetupCommunicationCircles() {
    // Parties are initialised only for the rooms in this list, so a further room with a party has
    // to be added here.
    const PrisonerRoom* rooms[] = {prisonController->cellRoomController, prisonController->yardRoomController,
                                   prisonController->kitchenRoomController};
    for (const PrisonerRoom* room : rooms) {
        // The party may be null, and such a room is skipped. The room and its idle context are
        // dereferenced unchecked, so all three rooms must have them.
        if (CommunicationParty* party = room->IdleStateContext()->CommunicationParty()) party->Init();
    }
}

void GameInitializeController::InitAnalytics() {
    // The sender comes first because the system's constructor takes a reference to it.
    _analyticsEventsSender = Make<Firebase::AnalyticsEventsSender>();
    _analyticsSystem = Make<Firebase::AnalyticsSystem>(
        *objectsInteractor, *prisonersGenerator, *dataProvider, *buildingsController, *prisonController,
        *_levelController, *guiController, *combatController, *_followersController, *_analyticsEventsSender,
        *adsController, *armoryController, *statueController, *_taskController);
}

void GameInitializeController::InitFlows() {
    // Unlike the other users of the handler, this factory receives the shared pointer itself. Both
    // configurations are dereferenced here and start out null in the header, so they must be set
    // before Init.
    _fightController = FightControllerFactory(*_taskController, _taskController->TaskFactory(), *combatController,
                                              *fightGenerationConfig, prisonerConfig->chaseDistance, _fightUnitHandler)
                           .Create();
    _releaseController =
        ReleaseControllerFactory(*prisonersGenerator, *_taskController).Create(*_rehabilitationController);
    // Has to precede the accept flow below, which asks brit for his interactor.
    brit->Init(*dialogueController, *objectsInteractor);
    boss->Init(*dialogueController, *objectsInteractor);
    _acceptController =
        AcceptControllerFactory(*dataProvider, *_taskController, brit->Interactor(), *britAcceptDialogue,
                                *dialogueController, *guiController->acceptPrisonersPopover, *prisonersGenerator,
                                *prisonerSpriteProvider)
            .Create();
    // The task generators have held a pointer to this controller since InitPrisonAndTasks; it
    // becomes initialised only here.
    rehabilitationGameController->Init(*guiController, *pool, *dataProvider, *playerCamera, *_rehabilitationController);
}

// Two separate updates: the stored count goes up by one, then the ticket panel is told. Leaving
// out either would let the panel and the stored count drift apart.
void GameInitializeController::AddRehabTicket() {
    dataProvider->IncreaseRehabilitationTickets(1);
    guiController->hudView->taskPanel->ticketsPanel->CollectTicket();
}
