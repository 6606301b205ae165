/*
 * Plays the needs bench through injected touches: the fixture loads the scene, waits for rows of
 * needs and presses their buttons. One test completes rows until each kind of need has come up,
 * one cancels them, and one works on a row and its unit directly to check a fight that overlaps a
 * need.
 */
#include <map>

#include "content/scenes/NeedsBenchScene.h"
#include "content/scenes/Scenes.h"
#include "devtools/bench/NeedsSystemTestInitializer.h"
#include "needs/generation/NeedsSystem.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Pointers.h"
#include "platform/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {

namespace Bench = Prototypes::Needs::Scripts;

class NeedsBenchTest : public EngineTest {
protected:
    NeedsBenchTest() {
        Scene::Register(Content::SceneNames::NeedsBench, Content::BuildNeedsBenchScene);
        Scene::LoadNow(Content::SceneNames::NeedsBench);
        RunFrames(2);
    }

    static const Bench::Units& Units() { return Scene::Find<Bench::ObjectsSpawner>()->AllUnits(); }

    // Touches the element at a point on the screen instead of calling OnClick, so an element
    // without a point to press fails the test. The frames afterwards let the bench respond.
    void Press(const SceneObject& element) {
        const std::optional<Vec2> point = Pointers::PressPoint(element);
        ASSERT_TRUE(point) << element.Path();
        Input::Inject::FingerDown(0, *point);
        Input::Inject::FingerUp(0, *point);
        RunFrames(4);
    }

    void Press(const std::string& caption) {
        for (const Button* button : Scene::FindAll<Button>()) {
            const auto* label = button->Node().FindInChildren<Label>();
            // Buttons without a label are passed over, since not every button here needs to have a
            // caption.
            if (label && label->Text() == caption) return Press(button->Node());
        }
        FAIL() << "No button says " << caption;
    }
};

TEST_F(NeedsBenchTest, PressingRowsLeadsThroughEveryFlowAndRestartBeginsAgain) {
    Press("Add cell");
    Press("Build");
    std::map<std::string, int> completed;
    for (int round = 0; round < 150; ++round) {
        Bench::Task* row = nullptr;
        ASSERT_TRUE(RunUntil([&] { return row = Scene::Find<Bench::Task>(); })) << "stalled in round " << round;
        RunFrames();
        // The row is looked up again because the extra frame may have replaced the one the wait
        // ended on.
        row = Scene::Find<Bench::Task>();
        // The need is counted before the press, as completing it may remove the row along with its
        // label.
        ++completed[row->needLabel->Text()];
        Press(*row->Node().FindDescendant("Complete"));
    }
    // A need that did not come up reads as 0 from the map, so it fails here under its own name.
    for (const char* label : {"Accept", "Rehabilitation", "Release", "Stop Duel", "Stop Bulling", "Eat", "PunchingBag"})
        EXPECT_GT(completed[label], 0) << label;
    EXPECT_GT(Units().back()->ID(), 5) << "released units make room for new ones";

    Press("Restart");
    EXPECT_EQ(Scene::Find<Bench::CapacityView>()->label->Text(), "4 / 4");
}

TEST_F(NeedsBenchTest, ACancelledRowFreesItsUnits) {
    for (int round = 0; round < 12; ++round) {
        const auto rows = Scene::FindAll<Bench::Task>();
        // A row may have its cancel button hidden, so the first one that shows it is taken.
        const auto row = std::ranges::find_if(rows, [](auto* each) { return each->cancelButton->IsActive(); });
        ASSERT_NE(row, rows.end()) << "stalled in round " << round;
        Press(*(*row)->cancelButton);
    }
}

TEST_F(NeedsBenchTest, ANeedCompletedDuringAFightTakesEffectAfterIt) {
    Bench::Task& row = *Scene::FindAll<Bench::Task>().back();
    Bench::Unit& unit = *Bench::UnitsAmong(row.Units()).at(0);
    unit.SetInFight();
    row.CompleteTask();
    // Completing the need must not pull the unit out of its fight. The completion is kept, and
    // once the fight ends the unit no longer counts as in need.
    EXPECT_EQ(unit.State(), Bench::UnitState::Fight);
    unit.CompleteFight();
    EXPECT_NE(unit.State(), Bench::UnitState::InNeed);
}

} // namespace
