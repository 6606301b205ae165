/*
 * Puts the whole game scene together around one GameInitializeController, whose fields the Add
 * functions fill group by group. BuildGameScene fixes the order: layers and templates first, then
 * saved state and tuning, the player with the interface, the prison, the prisoners and the ads.
 * Later groups read fields that earlier ones have set, so the calls cannot be freely swapped. The
 * GameController comes after them, and the last step reads the remaining assets.
 */
#include "content/scenes/GameScene.h"

#include "characters/behavior/PrisonerBehaviorsFactory.h"
#include "characters/staff/NPC.h"
#include "content/characters/Characters.h"
#include "content/items/Items.h"
#include "content/player/PlayerRig.h"
#include "content/prison/Prison.h"
#include "content/scenes/AllAssets.h"
#include "content/scenes/DebugOptions.h"
#include "content/screens/Interface.h"
#include "content/sounds/Sounds.h"
#include "foundation/GameLayers.h"
#include "foundation/components/DoorContainer.h"
#include "foundation/config/Configs.h"
#include "foundation/config/ReplicaConfig.h"
#include "foundation/config/TaskViewIconsConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/config/prison/PlayerLevelConfig.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/config/prisoners/PrisonerNamesConfig.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/FoodsConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/ArmoryDataProvider.h"
#include "foundation/data/DataProvider.h"
#include "foundation/patterns/GameObjectPool.h"
#include "foundation/patterns/UpdateHandler.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "needs/generation/NeedsSystem.h"
#include "needs/rehabilitation/game/RehabilitationGameController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "player/BootStrap.h"
#include "player/combat/PlayerCombatController.h"
#include "player/dialogues/DialogueController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "services/game/ads/AdBreakController.h"
#include "services/game/ads/AdInteractivityController.h"
#include "services/game/ads/AdsController.h"
#include "services/game/ads/AdsInterstitialTriggersController.h"
#include "services/game/ads/GlobalInputTracker.h"
#include "services/game/shop/ShopController.h"
#include "tasks/combat/FightTaskGenerationConfig.h"
#include "ui/GUIController.h"
#include "ui/daysummary/DaySummaryScheduler.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/settings/GUISettingsPopover.h"
#include "world/armory/ArmoryController.h"
#include "world/construction/BuildingsController.h"
#include "world/environment/EnvironmentController.h"
#include "world/features/FeaturesController.h"
#include "world/inventory/InventoryController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/population/TargetsController.h"
#include "world/rewards/IncomeObjectsController.h"
#include "world/rewards/RewardableMoneyController.h"
#include "world/rewards/StatueController.h"
#include "world/rooms/PrisonController.h"
#include "world/startup/FPSController.h"
#include "world/startup/GameController.h"
#include "world/startup/GameInitializeController.h"
#include "world/tutorial/TutorialController.h"
#include "world/wardrobe/ClothesShelfController.h"
#include "world/workshop/FactoryController.h"

namespace Content {
namespace {

/// Points the field at the scene's one component of its type.
template <class T>
void FindInScene(Required<T>& field) {
    // The type comes from the field, so a call names just the field. Inactive nodes are searched
    // as well, so a part that is switched off at the start is still found. The component has to
    // exist already when this runs.
    field = Scene::Find<T>(Search::IncludeInactive);
}

// Runs before the player and the interface are built, as AddPlayerAndInterface uses the data
// provider and the settings provider made here.
void AddSavedState(GameInitializeController& game) {
    SceneObject& object = game.Node().AddChild("Saved State");
    game.settingsDataProvider = object.Add<SettingsDataProvider>();
    game.armoryDataProvider = object.Add<ArmoryDataProvider>();
    game.armoryDataProvider->armoryConfig = &Configs::Get<ArmoryConfig>();
    game.dataProvider = object.Add<DataProvider>();
    // The providers keep pointers to the shared config records and not copies. AddTuning gives the
    // game this same prisoner record.
    game.dataProvider->prisonerConfig = &Configs::Get<PrisonerConfig>();
    game.dataProvider->playerLevelConfig = &Configs::Get<PlayerLevelConfig>();
    game.dataProvider->prisonData = &Configs::Get<PrisonData>();
    game.dataProvider->incomeObjectConfig = Configs::All<IncomeObjectConfig>();
}

// Fills the game's pointers to its tuning. AddPrisoners takes prisonerConfig from here, so this
// has to run before it.
void AddTuning(GameInitializeController& game) {
    game.foodsConfig = &Configs::Get<FoodsConfig>();
    game.tasksConfig = &Configs::Get<TasksConfig>();
    game.prisonerConfig = &Configs::Get<PrisonerConfig>();
    game.fightGenerationConfig = &Configs::Get<FightTaskGenerationConfig>();
    game.taskViewIconsConfig = &Configs::Get<TaskViewIconsConfig>();
    // The address is kept, so the dialogue has to be an object that lasts as long as the game.
    game.britAcceptDialogue = &BritAcceptDialogue();
}

// Returns the player's BootStrap because its gameController is still empty: that controller is not
// made until the rest of the scene stands.
BootStrap& AddPlayerAndInterface(GameInitializeController& game) {
    const PlayerParts player = BuildPlayer();
    game.player = player.player;
    game.playerCamera = player.camera;
    game.objectsInteractor = player.objectsInteractor;
    game.combatController = player.combatController;
    game.playerMovementTracker = player.movementTracker;
    game.dialogueController = player.dialogueController;

    // The interface needs both the data provider of AddSavedState and the input tuner of the
    // player just built, which is why the player comes first.
    const InterfaceParts screens = BuildInterface(*game.dataProvider, *player.inputTuner);
    game.guiController = screens.gui;
    game.prisonerSpriteProvider = screens.prisonerSpriteProvider;
    game.tapInputTrackers = screens.tapTrackers;

    // The program has chosen the first kind of input, and a restart keeps the one in use.
    player.bootStrap->inputConfigData = {.adaptToPlatform = false, .initialInputKind = Input::Kind()};
    // The popover belongs to the interface, so the BootStrap, though built with the player, can be
    // completed only after BuildInterface.
    player.bootStrap->settingsPopover = screens.gui->settingsPopover;
    player.bootStrap->settingsDataProvider = game.settingsDataProvider;
    return *player.bootStrap;
}

void AddPrison(GameInitializeController& game) {
    // BuildPrison hands over four of its parts directly. The searches below pick up the others
    // from the scene, so they have to follow it.
    const PrisonParts prison = BuildPrison();
    game.prisonController = prison.controller;
    game.buildingsController = prison.buildings;
    game.doorContainer = prison.doors;
    game.environmentController = prison.environment;
    FindInScene(game.inventoryController);
    FindInScene(game.factoryController);
    FindInScene(game.armoryController);
    FindInScene(game.statueController);
    FindInScene(game.incomeObjectsController);
    FindInScene(game.rewardableMoneyController);
    FindInScene(game.clothesShelfController);
    FindInScene(game.featuresController);
    FindInScene(game.brit);
    FindInScene(game.boss);
    FindInScene(game.rehabilitationGameController);
    // Collected by interface, so a room of another class would be included, and there may be
    // several. Unlike FindInScene, this call does not ask for inactive nodes.
    game.rehabilitationObjects = Scene::FindAll<IRehabilitationObject>();
}

// The template is passed in because BuildGameScene has defined it along with the other characters.
void AddPrisoners(GameInitializeController& game, const Template& prisonerTemplate) {
    SceneObject& object = SceneObject::Create("Prisoners");
    game.prisonersGenerator = object.Add<PrisonersGenerator>();
    game.prisonersGenerator->prisonerPrefab = prisonerTemplate;
    // The generator's container is the object it sits on, so "Prisoners" is both its home and the
    // parent it is given for them.
    game.prisonersGenerator->prisonerContainer = object;
    // Taken from the game and not from Configs, which relies on AddTuning having run.
    game.prisonersGenerator->prisonerConfig = game.prisonerConfig;
    game.prisonersGenerator->prisonerNamesConfig = &Configs::Get<PrisonerNamesConfig>();
    game.behaviorsFactory = object.Add<PrisonerBehaviorsFactory>();
    game.behaviorsFactory->replicaConfig = &Configs::Get<ReplicaConfig>();
    game.needsSystem = object.Add<NeedsSystem>();
    game.needsSystem->config = &Configs::Get<NeedsGenerationConfig>();
}

// The helpers of the ads sit on one object and are linked by hand here.
void AddAds(GameInitializeController& game) {
    SceneObject& object = game.Node().AddChild("Ads");
    game.globalInputTracker = object.Add<GlobalInputTracker>();
    game.adsController = object.Add<AdsController>();
    game.adsController->adsInterstitialTriggersController = object.Add<AdsInterstitialTriggersController>();
    game.adsController->adBreakController = object.Add<AdBreakController>();
    game.adsController->adInteractivityController = object.Add<AdInteractivityController>();
    game.shopController = object.Add<ShopController>();
    // The shop shares the one AdsController, so that has to be created first.
    game.shopController->adsController = game.adsController;
}

} // namespace

// Creation hooks run in the order in which things are added here.
void BuildGameScene() {
    // Set before anything with a collider is built, so the layers' rules hold from the first
    // object on.
    GameLayers::SetUpMatrix();
    // Items and characters are defined ahead of the builders below, which can then ask for them by
    // template.
    DefineItemTemplates();
    const CharacterTemplates characters = DefineCharacterTemplates();
    // The first object made here, so its creation hook runs ahead of those of the objects that
    // follow.
    SceneObject::Create("Update Handler").Add<UpdateHandler>();
    BuildSoundSystem();

    SceneObject& root = SceneObject::Create("Game");
    root.Add<FPSController>();
    // The hub of the scene: it is added early, with empty fields, so that the functions below have
    // something to fill.
    auto& game = root.Add<GameInitializeController>();
    game.pool = root.AddChild("Pool").Add<GameObjectPool>();
    game.targetsController = root.Add<TargetsController>();
    game.tutorialController = root.Add<TutorialController>();
    game.daySummaryScheduler = root.Add<DaySummaryScheduler>();
    AddSavedState(game);
    AddTuning(game);
    // Has to follow AddSavedState, whose data provider it dereferences.
    BootStrap& bootStrap = AddPlayerAndInterface(game);
    AddPrison(game);
    AddPrisoners(game, characters.prisoner);
    AddAds(game);

    // Last, so that everything else has started when it starts the game.
    bootStrap.gameController = root.Add<GameController>();
    bootStrap.gameController->gameInitialize = game;
    // Needs the gui, the pool, the data provider and the prison's controllers, which are all set
    // by now.
    AddDebugOptions(game);
    // What the scene did not need yet is read now, with the templates that assets name all defined, and not in play.
    ReadAllAssets();
}

} // namespace Content
