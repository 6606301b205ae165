/*
 * Runs the loading scene against a game scene that merely counts its loads, and fills a lobby by
 * hand to read its targets. The loading tests begin one second into the scene, when the screen
 * rests at 90% and the game scene has been loaded once.
 */
#include "content/scenes/LoadingScene.h"
#include "foundation/config/prison/PrisonData.h"
#include "platform/canvas/Label.h"
#include "tests/support/EngineTest.h"
#include "ui/loading/GUILoadingController.h"
#include "ui/loading/GUILobbyController.h"

namespace {

class LoadingScreenTest : public EngineTest {
protected:
    LoadingScreenTest() {
        Scene::Register("Loading", Content::BuildLoadingScene);
        Scene::Register("Game Scene", [this] { ++gameLoads; });
        Scene::LoadNow("Loading");
        RunSeconds(1);
    }

    int gameLoads = 0;
};

TEST_F(LoadingScreenTest, WaitsAtNinetyPercentAndASecondScreenLoadsNothing) {
    GUILoadingController* screen = GUILoadingController::Instance();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->progressText->Text(), "90%");
    Scene::LoadNow("Loading");
    RunSeconds(1);
    // The second copy of the screen must give way to the first: the same pointer is left and the
    // count stays at 1.
    EXPECT_EQ(Scene::FindAll<GUILoadingController>(), std::vector{screen});
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(LoadingScreenTest, FillsTheBarInTwoSecondsAndMayBeDestroyedByItsOwnCallback) {
    GUILoadingController& screen = *GUILoadingController::Instance();
    std::string lastText;
    const auto remove = [&] {
        // The text is copied first, as the label goes with the screen. The fade after it has its
        // own callback, which fails the test if it still runs.
        lastText = screen.progressText->Text();
        screen.Node().Destroy();
    };
    screen.HidePopover({this, remove}, {this, [] { ADD_FAILURE() << "A removed screen does not fade"; }});
    RunSeconds(1.9f);
    // At 1.9 seconds the bar is not yet full and the callback has not run; by 3.9 it has.
    EXPECT_EQ(lastText, "");
    RunSeconds(2);
    EXPECT_EQ(lastText, "100%");
    EXPECT_FALSE(GUILoadingController::Instance());
}

using LobbyTest = EngineTest;

TEST_F(LobbyTest, ShowsOnlyThePrisonsOwnTargetsAsForAFreshStart) {
    AllowUnsetFields();
    const auto& spawned = Spawn<GUILobbyController>([](GUILobbyController& lobby) {
        const auto label = [&]() -> Label& { return lobby.Node().AddChild("Label").Add<Label>(); };
        lobby.prisonNameText = label();
        lobby.prisonLevelTargetValue = label();
        lobby.prisonLevelTargetContainer = lobby.prisonLevelTargetValue->Node();
        lobby.releasedPrisonersTargetValue = label();
        lobby.releasedPrisonersTargetContainer = lobby.releasedPrisonersTargetValue->Node();
        // Two entries in levelDatas read as 1 / 3, one more than their number. No target is given
        // for released prisoners, so that container has to be hidden.
        lobby.UpdateForPrison({.prisonTargetDatas = {{TargetType::AllPrisonLevels}}, .levelDatas = {{}, {}}});
    });
    EXPECT_EQ(spawned.prisonLevelTargetValue->Text(), "1 / 3");
    EXPECT_TRUE(spawned.prisonLevelTargetContainer->IsActive());
    EXPECT_FALSE(spawned.releasedPrisonersTargetContainer->IsActive());
}

} // namespace
