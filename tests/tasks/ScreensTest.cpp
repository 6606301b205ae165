/*
 * Plays through windows and lessons as a person would and checks what the simulated player made of
 * them. The window test runs once per input kind: it opens the settings popover from code, waits
 * until the screen reader reports it, then hands that same reading back to be answered. The lesson
 * test leaves the playing to the scene's player and only watches, tallying the selected cards on
 * each frame.
 */
#include <algorithm>
#include <optional>
#include <set>

#include "needs/rehabilitation/minigames/MiniGameObject.h"
#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LocalizedString.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tests/fixtures/GameTest.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Screens.h"
#include "tests/tasks/NeedScene.h"
#include "ui/GUIController.h"
#include "ui/settings/GUISettingsPopover.h"

namespace {

using Playtest::ScreenKind;
using Playtest::ScreenSeen;

class ScreensTest : public GameTest, public testing::WithParamInterface<InputKind> {};

// He knows a window by its title and its buttons by what is drawn on them, and closes it by its cross, with a finger
// or with the mouse.
TEST_P(ScreensTest, ReadsAWindowAndClosesItByItsCross) {
    StartGame(GetParam());
    const std::optional<Playtest::PlayedGame> game = Playtest::PlayedGame::Find();
    ASSERT_TRUE(game);
    Playtest::Controls controls(GetParam(), [this] { RunFrames(1); });
    RandomStream random(1);
    Playtest::Screens screens(*game, controls, random);
    const UI::GUIPopover& settings = Game().guiController->SettingsPopover();
    // With nothing on screen beforehand, whatever is read later must come from the popover opened
    // here.
    ASSERT_FALSE(screens.Shown());

    Game().guiController->SettingsPopover().Show();
    // Waits for a button that can be pressed, not merely for a window, since the answer below
    // needs one.
    ASSERT_TRUE(RunUntil([&] {
        const std::optional<ScreenSeen> shown = screens.Shown();
        return shown && !shown->PressableButtons().empty();
    }));
    // The reading inside the predicate ends with its lambda, so it is taken again here.
    const ScreenSeen shown = *screens.Shown();
    EXPECT_EQ(shown.kind, ScreenKind::Popover);
    ASSERT_FALSE(shown.words.empty());
    EXPECT_EQ(shown.words.front(), LocalizedString("Popovers", "settings").Resolve());
    const auto cross =
        std::ranges::find_if(shown.buttons, [](const auto& button) { return button.Shows("hud/cross"); });
    ASSERT_NE(cross, shown.buttons.end());
    EXPECT_TRUE(cross->at && cross->isShown && cross->isEnabled);

    screens.Answer(shown);
    // Both the popover's own state and the player's reading must agree that it is gone.
    EXPECT_TRUE(RunUntil([&] { return !settings.IsShown() && !screens.Shown(); }));
}

INSTANTIATE_TEST_SUITE_P(ByEachInput, ScreensTest, testing::Values(InputKind::Touch, InputKind::KeyboardAndMouse),
                         [](const auto& info) { return info.param == InputKind::Touch ? "Touch" : "Keyboard"; });

using LessonsTest = NeedScene;

// In the rehabilitation game he reads the question and the cards' pictures, and picks none but the right ones.
TEST_F(LessonsTest, HePicksOnlyTheRightCards) {
    StartWith(NeedsTypes::Book);
    StartRehabilitation();
    // A set, so that a wrong card left selected over many frames counts once.
    std::set<const MiniGameObject*> wrong;
    int answered = 0;
    player->OnFrame +=
        {this, [&](double) {
             const auto* miniGame = Scene::Find<RehabilitationMiniGame>();
             if (!miniGame) return;
             int right = 0;
             for (const MiniGameObject* card : miniGame->SpawnedObjects()) {
                 if (!card->selectedFrame || !card->selectedFrame->IsActive()) continue;
                 if (std::ranges::find(miniGame->CorrectObjects(), card) != miniGame->CorrectObjects().end()) {
                     ++right;
                 } else {
                     wrong.insert(card);
                 }
             }
             // Counts frames, not lessons: a full answer that stays selected for 30 frames adds
             // 30. The test needs only more than zero.
             if (right == miniGame->GetMaxStarsCount()) ++answered;
         }};
    // An empty task list counts as over too, so the check on answered is what shows that a lesson
    // was really played.
    const auto isRehabilitationOver = [this] {
        return std::ranges::none_of(Game().TaskController().ActiveTasks(), [](const auto& active) {
            return active->TaskCategory() == TaskCategory::Rehabilitation;
        });
    };
    ASSERT_TRUE(Play(isRehabilitationOver, 600));
    EXPECT_GT(answered, 0) << "no lesson was answered in full";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong cards picked";
}

} // namespace
