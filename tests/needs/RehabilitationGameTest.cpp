/*
 * Plays whole rehabilitation sessions for two inmates through the game's real controller and
 * popovers, with injected touches and key presses. Begin installs a config of its own and starts
 * the session, Answer solves one mini game and waits until it is gone, and Finish closes the
 * completion popover. They are called in that order, with one Answer for each mini game given to
 * Begin.
 */
#include "foundation/config/Configs.h"
#include "foundation/data/DataProvider.h"
#include "needs/rehabilitation/game/RehabilitationGameContainer.h"
#include "needs/rehabilitation/game/RehabilitationGameController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "needs/rehabilitation/minigames/CollectMiniGame.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "tests/fixtures/YardTest.h"
#include "ui/GUIController.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationProgressSlider.h"

namespace {

class RehabilitationGameTest : public YardTest {
protected:
    RehabilitationGameController& Controller() const { return *Game().rehabilitationGameController; }
    GUIRehabCompletePopover& Cards() const { return Game().guiController->RehabilitationCompletedPopover(); }
    Button& TeachButton() const { return *Game().guiController->RehabilitationGamePopover().teachButton->button; }

    void Begin(std::vector<Template> games) {
        // Works on a copy, so the shared config keeps its own games. Minimum and maximum are both
        // set to the number of games given, which fixes the length of the session.
        _config = Configs::Get<RehabilitationGameConfig>();
        _config.miniGamesPrefabs = std::move(games);
        _config.minMiniGamesCount = _config.maxMiniGamesCount = Count(_config.miniGamesPrefabs);
        _config.data = {{50, 50, 1, 1}, {100, 100, 2, 2}};
        // The controller gets a pointer, so the config has to be a member that outlives this call.
        Controller().gameConfig = &_config;
        Controller().OnGameCompleted += {this, [this] { ++completions; }};
        const auto* room = Scene::Find<Rehabilitation::RehabilitationObject>();
        Controller().StartMiniGame({Inmate(0), Inmate(1)}, room->GameContainer(), room->Player());
    }

    void Touch(const MiniGameObject& object) {
        const Vec2 point = Controller().gameCamera->WorldToScreenPoint(object.Node().Position());
        Input::Inject::FingerDown(0, point);
        RunFrames(3);
        Input::Inject::FingerUp(0, point);
        RunFrames(2);
    }

    /// With Enter, which must get through although the game holds the other keys.
    void PressEnter() {
        Input::Inject::KeyDown(Key::Enter);
        Input::Inject::KeyUp(Key::Enter);
        RunFrames(3);
    }

    /// Also changes his mind about the last object, twice.
    void Answer(bool isRight, bool byKey = false) {
        ASSERT_TRUE(RunUntil([&] { return Controller().CurrentMiniGame(); }));
        const Ref<RehabilitationMiniGame> game = Controller().CurrentMiniGame();
        RunSeconds(0.6f);
        MiniGameObjects chosen = game->SpawnedObjects();
        // Keeps the correct objects for a right answer and the others for a wrong one.
        std::erase_if(chosen, [&](auto* object) { return Contains(game->CorrectObjects(), object) != isRight; });
        // With too few objects, resize would add null pointers, which the loop below dereferences.
        ASSERT_GE(Count(chosen), game->GetMaxStarsCount());
        chosen.resize(game->GetMaxStarsCount());
        for (const MiniGameObject* object : chosen) Touch(*object);
        // The last object is already chosen, so this touch takes it back and leaves the answer one
        // short, which must block the button. The touch after that chooses it again.
        Touch(*chosen.back());
        EXPECT_FALSE(TeachButton().IsInteractable());
        Touch(*chosen.back());

        RunSeconds(0.4f);
        if (byKey) {
            PressEnter();
        } else {
            ASSERT_TRUE(Tap(TeachButton().Node()));
        }
        // The Ref turns empty when the mini game is destroyed. Waiting for that keeps the next
        // Answer from picking up the same game again.
        ASSERT_TRUE(RunUntil([&] { return !game; }));
    }

    void Finish(bool byKey = false) {
        if (byKey) {
            ASSERT_TRUE(RunUntil([&] { return Cards().completeButton->IsInteractable(); }));
            PressEnter();
        } else {
            ASSERT_TRUE(Tap(Cards().completeButton->Node()));
        }
        ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
        EXPECT_EQ(Camera::Current(), Game().playerCamera);
    }

    int completions = 0;

private:
    RehabilitationGameConfig _config;
};

TEST_F(RehabilitationGameTest, FlawlessAnswersToEveryMiniGameFillTheBarAndThePointsAreSaved) {
    Inmate(0).Data().rehabilitation = 8;
    const std::vector<Template> games = Configs::Get<RehabilitationGameConfig>().miniGamesPrefabs;
    Begin(games);
    // An ASSERT inside Answer leaves only Answer itself. The wrapper makes such a failure end the
    // test too, instead of playing on with a session that is stuck.
    for (const Template& game : games) ASSERT_NO_FATAL_FAILURE(Answer(true)) << game.Name();
    EXPECT_FLOAT_EQ(Game().guiController->ProgressSlider().progressBar->NormalizedValue(), 1);

    GUIRehabCard& first = *Cards().cards[0];
    // Two points take the first inmate from 8 to the 10 he needs. One of the three earned is still
    // unspent, so the popover can't be completed yet.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap(first.assignButton->Node()));
    EXPECT_TRUE(first.ReadyForRelease());
    EXPECT_FALSE(Cards().completeButton->IsInteractable());
    // Both points come back, so 8 rather than 10 is saved below.
    ASSERT_TRUE(Tap(first.resetButton->Node()));
    EXPECT_EQ(Cards().rehabilitationPoints->Text(), "3");
    EXPECT_EQ(first.rehabilitationPoints->Text(), "8 / 10");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(Cards().cards[1]->assignButton->Node()));
    Finish();

    const int firstId = Inmate(0).ID(), secondId = Inmate(1).ID();
    RestartGame();
    EXPECT_EQ(Game().dataProvider->GetPrisonerData(firstId)->rehabilitation, 8);
    EXPECT_EQ(Game().dataProvider->GetPrisonerData(secondId)->rehabilitation, 3);
}

TEST_F(RehabilitationGameTest, AGameThatEarnsNothingCanStillBeFinishedAndByKeys) {
    Begin({Template("collect_toolbox"), Template("select_temper")});
    Answer(false);
    Answer(false, true);
    EXPECT_EQ(Cards().rehabilitationPoints->Text(), "0");
    Finish(true);
}

} // namespace
