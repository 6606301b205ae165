/*
 * Runs the entries of the debug panel against a started game and checks what each does to money,
 * tickets, canvases, buildings and logged errors. The whole round is repeated after the scene is
 * loaded again, which fails if an entry still holds objects of the former scene. Clearing the data
 * is tested apart, because its effect shows in the save folder and at the next start.
 */
#include <gmock/gmock.h>

#include "content/scenes/Scenes.h"
#include "foundation/data/DataProvider.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/debug/DebugPanel.h"
#include "platform/storage/StoredKeys.h"
#include "tests/fixtures/GameTest.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/widgets/GUITapVisualizer.h"
#include "world/rewards/IncomeObject.h"

namespace {

class DebugOptionsTest : public GameTest {
protected:
    DebugOptionsTest() {
        DebugPanel::Install();
        StartGame();
    }

    void Run(const char* category, const char* name) {
        EXPECT_TRUE(DebugPanel::Instance()->Run(category, name)) << name;
        RunFrames();
    }

    // Twelve of the thirteen entries run here; the one left out, Clear All Data, would wipe what
    // the others work on. The game and its data are looked up on every call, because the test
    // calls this again after a reload.
    void ExpectEveryEntryToWork() {
        const GameInitializeController& game = *Scene::Find<GameInitializeController>();
        DataProvider& data = *game.dataProvider;
        EXPECT_EQ(DebugPanel::Instance()->Options().size(), 13u);

        Run("Money", "Add 500-1000 money");
        EXPECT_GE(data.GetMoneyCount(), 500);
        Run("Money", "Set Low Money");
        EXPECT_LT(data.GetMoneyCount(), 40);

        const SceneObject& counter = game.guiController->HUDView().FPSCounter().Node();
        Run("FPS Counter", "Show");
        EXPECT_TRUE(counter.IsActiveSelf());
        Run("FPS Counter", "Hide");
        EXPECT_FALSE(counter.IsActiveSelf());

        Run("Tap Visualizer", "Enable");
        // Enabling twice must still leave one visualizer, just as the second Disable below must
        // cope with there being none.
        Run("Tap Visualizer", "Enable");
        ASSERT_EQ(Scene::FindAll<GUITapVisualizer>().size(), 1u);
        const Canvas& display = counter.FindInParents<Canvas>()->Root();
        Run("GUI", "Hide");
        // Both canvases must be off: one that is still enabled makes the expression true.
        EXPECT_FALSE(display.IsEnabled() || Scene::Find<GUITapVisualizer>()->Canvas().IsEnabled());
        Run("GUI", "Show");
        EXPECT_TRUE(display.IsEnabled());
        Run("Tap Visualizer", "Disable");
        Run("Tap Visualizer", "Disable");
        EXPECT_EQ(Scene::Find<GUITapVisualizer>(), nullptr);

        const int tickets = data.RehabilitationResourceData().rehabilitationTickets;
        Run("Tickets", "Add Ticket");
        EXPECT_EQ(data.RehabilitationResourceData().rehabilitationTickets, tickets + 1);
        Run("Data", "Get All Rewardable");
        for (const IncomeObject* earner : Scene::FindAll<IncomeObject>()) EXPECT_TRUE(earner->builtView->IsActive());
        Run("Logs", "Print HUD Safe Area Params");
        Run("Crashlytics", "Crash Trigger");
        // The crash entry logs two errors in this order. An error logged by any earlier entry
        // would show up as an extra element.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("test crash please ignore", "test exception"));
    }
};

TEST_F(DebugOptionsTest, TheEntriesActOnTheSceneOfTheMomentEvenAfterARestart) {
    ExpectEveryEntryToWork();
    // The name is passed as a copy, so the argument does not depend on the scene being replaced.
    Scene::LoadNow(std::string(Scene::Name()));
    RunSeconds(3);
    ExpectEveryEntryToWork();

    Run("Data", "Clear All Data");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "GameData.json"));
}

// The running game plays on after the clear, and saves as it goes: what it saves shows play, yet the next start must
// be a first run all the same.
TEST_F(DebugOptionsTest, AfterClearAllDataTheNextStartHasTheDefaultsThoughTheGameSavedMeanwhile) {
    Run("Data", "Clear All Data");
    Game().dataProvider->IncreaseMoney(500);
    // Without a save made after the clear, the checks below would prove nothing about the money
    // earned meanwhile.
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "GameData.json"));

    // The restart keeps the save folder, but the scenes have to be registered again before one can
    // be loaded.
    RestartEngine();
    Content::RegisterScenes();
    Scene::LoadNow(Content::SceneNames::Game);
    RunFrames(2);
    const GameInitializeController& game = *Scene::Find<GameInitializeController>();
    EXPECT_EQ(game.dataProvider->GetMoneyCount(), 0);
    EXPECT_FALSE(game.settingsDataProvider->IsTutorialCompleted());
    // Nor does the clear outlive that start: a key store lost later still keeps the prison played after it.
    EXPECT_FALSE(StoredKeys::Has("ClearedForFirstRun"));
}

} // namespace
