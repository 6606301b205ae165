/*
 * Covers the boss's quest, the step that waits for a riot to end, and the changing sky. Since the
 * game starts none of them by itself, each test builds the object it needs, wires it to the
 * running game's services and drives it by hand. The quest test carries its state over a restart
 * through the save and builds a new controller on the other side. The other two let game time run
 * and check what has happened by a given moment.
 */
#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/staff/BoosQuestProvider.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/ChiefTutorialStepConfig.h"
#include "foundation/config/prison/QuestConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/core/Make.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "player/combat/PlayerCombatController.h"
#include "player/dialogues/DialogueController.h"
#include "player/dialogues/DialogueData.h"
#include "tasks/controller/TasksController.h"
#include "tests/world/WorldTest.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "world/construction/Building.h"
#include "world/construction/BuildingsController.h"
#include "world/environment/EnvironmentController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/quests/QuestsController.h"
#include "world/tutorial/StopRiotTutorialStep.h"

namespace {

/// The game does not start any of these by itself.
using StoryTest = WorldTest;

TEST_F(StoryTest, QuestIsOfferedAfterFourTasksSurvivesARestartAndEndsWithItsLastBuilding) {
    const DialogueData offer;
    // Called once for each game, because the controller is tied to objects of the scene, which a
    // restart replaces. The offer is declared outside and outlives both controllers.
    const auto startQuests = [&] {
        const auto quests = Make<QuestsController>();
        quests->Init(*Game().dataProvider, *Scene::Find<BoosQuestProvider>(), Game().TaskController(),
                     *Game().dialogueController, *Game().buildingsController, offer,
                     Game().guiController->QuestsPopover(), Game().guiController->HUDView().QuestsButton());
        return quests;
    };
    StartGame();
    {
        // The block ends this controller's life before the restart, while the objects it refers to
        // are still there.
        const auto quests = startQuests();
        NPCInteractor& boss = Scene::Find<BoosQuestProvider>()->NPCInteractor();
        for (int i = 0; i < 4; ++i) {
            // Checked before each of the four completions: after none, one, two and three tasks
            // the boss must have nothing to say.
            ASSERT_EQ(boss.CurrentInteractionData(), nullptr);
            Game().TaskController().OnTaskCompleted(*Game().TaskController().ActiveTasks().front());
        }
        ASSERT_NE(boss.CurrentInteractionData(), nullptr);
        // The answer is made by hand and passed straight to the handler, so no dialogue has to be
        // played.
        DialogueOption accept;
        accept.result = DialogueOptionResult::AcceptQuest;
        quests->DialogueControllerOptionSelected(*Game().dialogueController, accept, boss);
    }

    RestartGame();
    const auto quests = startQuests();
    DataProvider& data = *Game().dataProvider;
    const BuildObjectQuestConfig& config = *Scene::Find<BoosQuestProvider>()->buildObjectQuestConfig;
    for (const BuildingConfig* target : config.targetBuildings) {
        // The quest must still be active before each purchase, so finishing it at any building but
        // the last stops the test here.
        ASSERT_EQ(data.GetActiveQuestsSavedData().size(), 1u);
        // Sets exactly the price, whatever the purchase before has left over.
        data.SetMoney(target->price);
        data.UpdateReadyToBuild(true);
        // A fatal failure inside Buy ends only Buy. The wrapper makes it end this test too.
        ASSERT_NO_FATAL_FAILURE(Buy(target->id));
    }
    EXPECT_TRUE(data.GetActiveQuestsSavedData().empty());
    EXPECT_EQ(data.GetCompletedQuestsId(), std::vector{config.questData.id});
}

TEST_F(StoryTest, RiotStepEndsAWhileAfterTheLastRioterHasCalmedDown) {
    StartGame();
    const ChiefTutorialStepConfig hideWeapon;
    const Ref<Prisoner> rioter = Game().prisonersGenerator->Prisoners().front();
    rioter->BehaviorController().StartCombatBehavior({Game().combatController.Get()});
    const auto step = Make<StopRiotTutorialStep>(*Game().guiController, *Game().combatController, std::vector{rioter},
                                                 std::vector<Ref<Prisoner>>(), hideWeapon);
    // A counter rather than a flag, so that a step completing twice would be noticed.
    int completions = 0;
    step->StartStep({this, [&] { ++completions; }}, {});
    RunSeconds(1);
    rioter->BehaviorController().StopCombatBehavior();
    // The rioter calms down after 1 second. At 3 seconds from then the step must still be running,
    // and at 5 seconds it must have ended once, so the delay lies between the two.
    RunSeconds(3);
    EXPECT_EQ(completions, 0);
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(StoryTest, TimesOfDayFadeTheSkyAndWrapRound) {
    EnvironmentConfig config;
    for (float exposure : {1.0f, 0.6f, 0.2f}) config.timeOfDayConfigs.emplace_back().skyboxExposure = exposure;
    // The controller gets a pointer to the local config, which therefore has to stay alive while
    // the frames run.
    auto& environment = Spawn<EnvironmentController>([&](EnvironmentController& made) { made.envConfig = &config; });
    // Going back from the first entry wraps to the last, 0.2, and going on from there wraps to the
    // first, 1.
    environment.SetPrevious();
    // Outlasts the fade, so the final exposure is read and not one on the way to it.
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(RenderSettings::Current().sky.GetFloat("_Exposure"), 0.2f);
    environment.SetNext();
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(RenderSettings::Current().sky.GetFloat("_Exposure"), 1);
}

} // namespace
