/*
 * Checks what the player's hands hold, offer and aim at while something changes under them, such
 * as a take under way, a defeat or a fight. The tests work the running game through helpers of the
 * PlayerTest fixture: Offer() brings a thing, Execute(), Press() and Tap() act, and RunFrames(),
 * RunSeconds() or WaitForHands() let the game move on before the outcome is read. Two tests stand
 * apart, on outlines and on a task's prisoners, and the last two set things a measured number of
 * pixels beside the crosshair.
 */
#include "characters/prisoner/Prisoner.h"
#include "content/items/Items.h"
#include "foundation/config/TaskConfig.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/extensions/LocalizedStringExtensions.h"
#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/core/Make.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Outline.h"
#include "player/interaction/ObjectHighligher.h"
#include "player/objects/Book.h"
#include "player/states/EmptyHandState.h"
#include "player/states/PlayerStateMachine.h"
#include "tasks/builders/TakeAndGiveTaskBuilders.h"
#include "tasks/builders/TaskGeneratorDeps.h"
#include "tasks/model/GetPickableObjectStep.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/player/PlayerTest.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "world/inventory/InventoryController.h"
#include "world/population/PrisonersGenerator.h"

namespace {

using LocalizedStringExtensions::WithPrisonerName;

class HandStatesTest : public PlayerTest {
protected:
    // The player's own combat serves as both the first and the last argument, so a defeat needs no
    // opponent in the scene.
    void Hurt(int damage) { Combat().TakeHit(Combat().Node(), damage, AttackType::Body, Combat()); }

    // Ends a defeat and, once input is enabled again, puts the player back at Spot with yaw 0, so
    // that a test can go on from its usual place. A failed ASSERT here leaves only this helper,
    // and the calling test carries on.
    void GiveIn() {
        ASSERT_TRUE(Tap(Gui().defeatPopover->defeatButton->Node()));
        ASSERT_TRUE(RunUntil([&] { return Game().player->IsInputEnabled(); }));
        Game().player->SetPosition(Spot);
        Game().player->SetYaw(0);
        ASSERT_TRUE(WaitForHands());
    }
};

TEST_F(HandStatesTest, WhatIsBeingTakenCountsAsInHandsFromTheStartOfTheTake) {
    PickableObject& book = Offer(ItemTemplates::Book);
    Execute(CommandType::Take);
    EXPECT_EQ(Hands().ObjectInHands(), &book);
    // The two getters differ while the take runs: this one is still null and names the book only
    // once the take is through.
    EXPECT_EQ(Hands().PickedObject(), nullptr);

    // A take step that begins while the hands reach for the book is done by it.
    const auto step = Make<GetPickableObjectStep>(LocalizedString{}, SubtaskType::Take, nullptr, typeid(Book), Hands());
    step->StartStep();
    EXPECT_EQ(step->Status(), PrisonersTaskStepStatus::Completed);

    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(Hands().PickedObject(), &book);
    EXPECT_EQ(Hands().ObjectInHands(), &book);
    Press(Key::R);
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(Hands().ObjectInHands(), nullptr);
}

TEST_F(HandStatesTest, ADefeatWithEmptyHandsKeepsTheirStateButEndsTheFightStance) {
    const PlayerStateMachine& states = Hands().StateMachine();
    const auto before = states.CurrentState();
    Hurt(100);
    RunSeconds(1);
    EXPECT_EQ(states.CurrentState(), before) << "nothing was carried, so nothing changes hands";
    EXPECT_THAT(heard, testing::IsEmpty());
    GiveIn();

    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    ASSERT_TRUE(states.IsIn<FightingState>());
    Hurt(100);
    RunSeconds(1);
    EXPECT_TRUE(states.IsIn<EmptyHandState>()) << "the weapon is put away with the fight";
    GiveIn();
    Offer(ItemTemplates::Book);
    EXPECT_THAT(Offered(), testing::ElementsAre(CommandType::Take));
}

TEST_F(HandStatesTest, TheHighlighterColoursOnlyTheStyleThatIsDrawn) {
    for (const OutlineStyle style : {OutlineStyle::Single, OutlineStyle::FrontBack}) {
        SceneObject& thing = SceneObject::Create("Thing");
        ObjectHighligher& highlighter = ObjectHighligher::AddTo(thing);
        highlighter.targetRenderStyle = style;
        // The checks below need a colour that the parts of the undrawn style do not happen to have
        // already, as equality alone tells whether they were painted.
        highlighter.outlineDangerColor = Color::Hex(0x112233);
        highlighter.SetHighlighted(true, HighlighterColor::Danger);
        const Outline& outline = *highlighter.outline;
        const bool isSingle = style == OutlineStyle::Single;
        EXPECT_EQ(outline.single.color == highlighter.outlineDangerColor, isSingle);
        EXPECT_EQ(outline.front.color == highlighter.outlineDangerColor, !isSingle);
        EXPECT_EQ(outline.back.color == highlighter.outlineDangerColor, !isSingle);
        EXPECT_EQ(outline.style, style);
        EXPECT_TRUE(outline.IsEnabled());
    }
}

TEST_F(HandStatesTest, ATakeAndGiveTaskHoldsEveryPrisonerItIsGivenAndServesTheFirst) {
    TaskGeneratorDeps deps;
    deps.playerObjectsInteractor = &Hands();
    deps.inventoryController = Game().inventoryController.Get();
    deps.tasksConfig = Game().tasksConfig;
    const auto& everybody = Game().prisonersGenerator->Prisoners();
    const IPrisonerTaskBuilder::Prisoners two{everybody.at(0), everybody.at(1)};
    const auto task = ReadBookTaskBuilder().CreateTaskWithPrisoners(two, deps);
    EXPECT_EQ(task->GetPrisoners(), two);
    EXPECT_EQ(task->Title().Resolve(), WithPrisonerName(deps.tasksConfig->bookTaskConfig.taskTitle, *two[0]).Resolve());
}

TEST_F(HandStatesTest, OfTwoSmallThingsBesideTheCrosshairTheNearerIsAimedAt) {
    const Camera& camera = *Game().playerCamera;
    PickableObject& left = Offer(ItemTemplates::Razor);
    PickableObject& right = Offer(ItemTemplates::Razor);
    const Vec3 center = left.colliderComponent->WorldCenter();
    // Projects a step of 1 cm to learn the scale at the razor's depth: 8 pixels apart make 800
    // pixels per metre.
    const float pixelsPerMetre =
        glm::distance(camera.WorldToScreenPoint(center + Vec3(0.01f, 0, 0)), camera.WorldToScreenPoint(center)) / 0.01f;
    const float halfWidth = left.colliderComponent->WorldBounds().Extents().x;
    // Gaps in pixels of a screen 1080 high between the crosshair and the near edge of each.
    for (const auto& [leftGap, rightGap] : {std::pair(15.0f, 22.0f), {22.0f, 15.0f}}) {
        // The second round swaps the gaps, so neither the side nor the order in which the razors
        // were offered can decide the outcome.
        for (const auto& [razor, side, gap] : {std::tuple(&left, -1.0f, leftGap), {&right, 1.0f, rightGap}}) {
            // On a screen 1080 high at 750 pixels per metre, a gap of 15 pixels is 0.02 m, added
            // to half the width because the gap counts from the near edge.
            const float metres = halfWidth + gap * static_cast<float>(Screen::Height()) / 1080 / pixelsPerMetre;
            razor->Node().SetPosition(center + Vec3(side * metres, 0, 0) -
                                      (razor->colliderComponent->WorldCenter() - razor->Node().Position()));
        }
        RunFrames(3);
        EXPECT_EQ(Hands().CurrentObject(), leftGap < rightGap ? &left : &right) << leftGap << " px to the left";
    }
}

TEST_F(HandStatesTest, ASmallThingJustBesideTheCrosshairIsAimedAtUnlessSomethingIsUnderIt) {
    PickableObject& razor = Offer(ItemTemplates::Razor);
    const Camera& camera = *Game().playerCamera;
    const Vec3 center = razor.colliderComponent->WorldCenter();
    const float pixelsPerMetre =
        glm::distance(camera.WorldToScreenPoint(center + Vec3(0.01f, 0, 0)), camera.WorldToScreenPoint(center)) / 0.01f;
    const float halfWidth = razor.colliderComponent->WorldBounds().Extents().x;
    // Measures from the collider's first centre, so repeated calls do not add up: a razor already
    // 0.07 m off that is to stand 0.13 m off moves by only 0.06 m.
    const auto leaveAGapOf = [&](float pixelsOf1080) {
        const float metres = pixelsOf1080 * static_cast<float>(Screen::Height()) / 1080 / pixelsPerMetre;
        razor.Node().SetPosition(razor.Node().Position() + Vec3(halfWidth + metres, 0, 0) -
                                 (razor.colliderComponent->WorldCenter() - center));
        RunFrames(3);
    };
    leaveAGapOf(10);
    EXPECT_EQ(Hands().CurrentObject(), &razor);
    // Too far for the aim to catch, so its tolerance beside the crosshair lies between 10 and 60
    // of these pixels.
    leaveAGapOf(60);
    EXPECT_EQ(Hands().CurrentObject(), nullptr);
    // A finger that comes down as near beside it turns the view to it.
    const Vec2 beside = Vec2(camera.WorldToScreenPoint(razor.colliderComponent->WorldCenter())) -
                        Vec2((halfWidth * pixelsPerMetre) + 10.0f * static_cast<float>(Screen::Height()) / 1080, 0);
    // Down and up come without a frame in between, as a short tap, and the half second after it
    // gives the view time to turn.
    Input::Inject::FingerDown(1, beside);
    Input::Inject::FingerUp(1, beside);
    RunSeconds(0.5f);
    EXPECT_EQ(Hands().CurrentObject(), &razor);
    AimAt(razor);

    leaveAGapOf(10);
    PickableObject& book = Offer(ItemTemplates::Book);
    // Centres the book's collider where the razor's first was, only 0.2 m less in z, while the
    // razor keeps its small gap from that centre.
    book.Node().SetPosition(center - Vec3(0, 0, 0.2f) -
                            (book.colliderComponent->WorldCenter() - book.Node().Position()));
    RunFrames(3);
    EXPECT_EQ(Hands().CurrentObject(), &book) << "what is under the crosshair wins";
}

} // namespace
