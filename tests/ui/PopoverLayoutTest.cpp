// Opens every popover at its fullest, on the narrowest, the usual and the widest screen.
// With TURNKEY_PICTURES set to a folder, it also leaves a picture of each there.

#include "characters/prisoner/Prisoner.h"
#include "content/screens/LobbyScreen.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/ChiefTutorialStepConfig.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "needs/fights/FightTaskService.h"
#include "needs/rehabilitation/game/RehabilitationGameController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/core/Make.h"
#include "platform/rendering/Camera.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Snapshot.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/buildings/GUIPrisonBuildingsPopover.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/buildings/GUISkipBuildingAnimationView.h"
#include "ui/daysummary/DayCompletedViews.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUICombatView.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/loading/GUILobbyController.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "ui/markers/OffScreenController.h"
#include "ui/markers/OffScreenIndicator.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "ui/offers/GUIAdBreakPopover.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/offers/GUIStatuePopover.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/quests/GUIQuestsPopover.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"
#include "ui/rehabilitation/GUIRehabilitationProgressSlider.h"
#include "ui/settings/GUISettingsPopover.h"
#include "ui/tutorial/GUIChiefTutorialView.h"
#include "world/population/PrisonersGenerator.h"

namespace {

// Least length of a button's shorter side, compared with the rectangle's own Size and not with its
// ScreenRect, so the same figure serves for the three screen sizes.
constexpr float SmallestTouchTarget = 120;

// Holds the started game and the two forms of Inspect. One form opens and closes a popover around
// the check; the other takes a node that the test has already brought up, for views that open in
// their own way or need time and data first.
class PopoverLayoutTest : public GameTest {
protected:
    PopoverLayoutTest() { StartGame(InputKind::KeyboardAndMouse); }

    GUIController& Gui() const { return *Game().guiController; }

    // Waits for the popover to open before measuring, since sizes and places may still be moving
    // until then. The wait after Hide lets it leave before the next one is shown.
    void Inspect(UI::GUIPopover& popover) {
        popover.Show();
        RunSeconds(0.6f);
        Inspect(popover.Node());
        popover.Hide();
        RunSeconds(0.3f);
    }

    // Neither shows nor hides the object, so the caller must have it up. The screen keeps the last
    // size, 1280 x 720, when this returns, and the next popover opens at that size.
    void Inspect(const SceneObject& screen) {
        for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1680, 720), std::pair(1280, 720)}) {
            Screen::SetSize(width, height);
            // A frame has to pass for the layout to follow the new screen size; without it the
            // labels would be measured as laid out for the old one.
            RunFrames();
            for (const Label* label : screen.FindAllInChildren<Label>()) {
                EXPECT_TRUE(label->Fits() && IsOnScreen(label->Rectangle())) << label->Text() << " at " << width;
            }
            for (const Button* button : screen.FindAllInChildren<Button>()) ExpectEasyToPress(*button);
            // Without the variable getenv gives null and no picture is taken. The name is built
            // from the node's name and the width, so repeated inspections of one popover share
            // their file names.
            if (const char* folder = std::getenv("TURNKEY_PICTURES"))
                Snapshot::Take().Save(fmt::format("{}/{}-{}.png", folder, screen.Name(), width));
        }
    }

    std::vector<PrisonerInfo> Crowd(int count) const {
        const auto& prisoners = Game().prisonersGenerator->Prisoners();
        std::vector<PrisonerInfo> crowd;
        for (int i = 0; i < count; ++i) {
            // Goes round the prisoners again when more are asked for than exist: with 5 of them,
            // number 6 is the first once more. There must be at least one, because the remainder
            // is taken by their number.
            Prisoner& prisoner = *prisoners[i % prisoners.size()];
            crowd.push_back({Game().prisonerSpriteProvider->GetPrisonerIcon(prisoner), prisoner.Name(), 0, 5});
        }
        return crowd;
    }

private:
    static bool IsOnScreen(const RectTransform& rectangle) {
        // Allows one pixel beyond each side for rounding: on a width of 1280 the rectangle runs
        // from -1 to 1281. Testing the two opposite corners is enough, as both rectangles are
        // upright.
        const Rect screen{-1, -1, Screen::Size().x + 2, Screen::Size().y + 2};
        return screen.Contains(rectangle.ScreenRect().Min()) && screen.Contains(rectangle.ScreenRect().Max());
    }

    static void ExpectEasyToPress(const Button& button) {
        const Vec2 size = button.Rectangle().Size();
        EXPECT_GE(std::min(size.x, size.y), SmallestTouchTarget) << button.Node().Path();
        EXPECT_TRUE(IsOnScreen(button.Rectangle())) << button.Node().Path();
    }
};

} // namespace

TEST_F(PopoverLayoutTest, Construction) {
    DataProvider& data = *Game().dataProvider;
    for (const BuildingConfig* building : data.CurrentPrisonData().levelDatas[0].buildings) {
        // The money is set to the exact price before each purchase, so the loop does not depend on
        // what the earlier ones cost.
        data.SetMoney(building->price);
        data.Build(*building);
    }
    // Read after the loop, so these are the buildings of whichever level is current once the first
    // set has been bought. One is then marked as built and the price of another is in hand, which
    // gives the list entries in different states.
    const auto& buildings = data.GetCurrentPrisonLevelData().buildings;
    data.SetBuildingBuilt(*buildings[0]);
    data.SetMoney(buildings[2]->price);
    data.UpdateReadyToBuild(true);
    Inspect(Gui().PrisonBuildingsPopover());

    Gui().BuildingInfoPopover().Init(Configs::Get<BuildingConfig>("vending_machine"), true);
    Inspect(Gui().BuildingInfoPopover());
    // Show takes arguments of its own here, so the view is brought up by hand and its node goes to
    // the other form of Inspect.
    Gui().SkipBuildingAnimationView().Show(2.5f, {});
    RunSeconds(0.8f);
    Inspect(Gui().SkipBuildingAnimationView().Node());
}

TEST_F(PopoverLayoutTest, Menus) {
    Inspect(Gui().PrisonTargetsPopover());
    Inspect(Gui().SettingsPopover());
    Inspect(Gui().ShopPopover());
    // Two entries carry the flag and two do not, so both kinds are laid out side by side.
    Gui().StatuePopover().Init({{"a", true}, {"b", true}, {"c", false}, {"d", false}}, "a");
    Inspect(Gui().StatuePopover());
    Gui().QuestsPopover().SetData(std::vector(3, LocalizedString::Literal("Build a bookshelf in the yard")));
    Inspect(Gui().QuestsPopover());
}

TEST_F(PopoverLayoutTest, Offers) {
    for (const IncomeObjectConfig* config : Configs::All<IncomeObjectConfig>()) {
        // The popover is filled and inspected anew for each configuration, because a text that
        // fits for one object may be too long for another.
        Gui().RewardableIncomeObjectPopover().Init(*config);
        Inspect(Gui().RewardableIncomeObjectPopover());
    }
    Gui().RewardableWeaponPopover().Init(Configs::Get<ArmoryConfig>().weapons.back());
    Inspect(Gui().RewardableWeaponPopover());
    Gui().RewardableMoneyPopover().Init(25);
    Inspect(Gui().RewardableMoneyPopover());
    for (auto* popover : {&Gui().RewardableClothesPopover(), &Gui().RewardableShampooPopover()}) {
        popover->Init(LocalizedString::Literal("Top hat"), Sprite::Emoji("🎩"));
        Inspect(*popover);
    }
    Inspect(Gui().RewardableCookPopover());
    Inspect(Gui().DefeatPopover());
    Inspect(Gui().AdBreakPopup());
}

TEST_F(PopoverLayoutTest, ChiefAndLobby) {
    const ChiefTutorialStepConfig step{.stepTexts = {LocalizedString("Popovers", "buildings_hint")}};
    Gui().ChiefTutorialView().ShowChiefTutorialStepConfig(step, {});
    // The view is given eight seconds before it is measured, so it is judged well after its
    // opening.
    RunSeconds(8);
    Inspect(Gui().ChiefTutorialView().Node());

    // The lobby is built into the running game from the same data, which is why Find can pick it
    // up straight afterwards.
    Scene::Build([this] { Content::BuildLobby(*Game().dataProvider); });
    Inspect(Scene::Find<GUILobbyController>()->Node());
}

TEST_F(PopoverLayoutTest, Admission) {
    GUIAcceptPopover& popover = Gui().AcceptPrisonersPopover();
    AcceptingPrisoners candidates;
    for (const PrisonerInfo& info : Crowd(8))
        candidates.push_back(Make<AcceptingPrisonerData>(AcceptingPrisonerData{info.name, info.sprite}));
    popover.SetActive(true);
    popover.SetData(candidates, 4);
    // One of the eight candidates is selected, so that the popover is measured with a choice made
    // and others still open.
    popover.unselectedViews[2]->OnSelect();
    RunSeconds(0.6f);
    Inspect(popover.Node());
}

TEST_F(PopoverLayoutTest, DaySummary) {
    GUIDayCompletedPopover& popover = Gui().DayCompletePopover();
    // Filled in the order of the configurations; the tiles are compared with it by position
    // further down.
    std::vector<IncomeObjectInfo> income;
    for (const IncomeObjectConfig* config : Configs::All<IncomeObjectConfig>())
        income.push_back({config->sprite, true, config->incomePerDay});
    popover.Activate(1, {});
    popover.SetupViews(Crowd(20), income, {}, {});
    popover.SetContinueActive(true);
    RunSeconds(5);
    Inspect(popover.Node());

    const auto tiles = popover.builtIncomeObjectsContainer->FindAllInChildren<GUIIncomeObjectView>();
    // Has to be an ASSERT: the loop below uses the tiles' index on income, and with more tiles
    // than records it would read past the end.
    ASSERT_EQ(tiles.size(), income.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i]->rewardLabel->Text(), std::to_string(income[i].reward)) << "each tile shows its income";

    // With twenty prisoners the list is at its longest here. The lower corner of the last entry
    // must still lie inside the container, so the entries do not run out of it.
    const Rect list = RectTransform::Of(*popover.prisonersContainer).ScreenRect();
    EXPECT_TRUE(list.Contains(RectTransform::Of(*popover.prisonersContainer->Children().back()).ScreenRect().Min()));
}

TEST_F(PopoverLayoutTest, TheDisplayStaysAwayFromAMiniGameThatAFightAndAPopoverInterrupt) {
    RehabilitationGameController& game = *Game().rehabilitationGameController;
    std::vector<Ref<Prisoner>> pupils;
    for (Prisoner* prisoner : Game().prisonersGenerator->Prisoners()) pupils.push_back(*prisoner);
    const auto* room = Scene::Find<Rehabilitation::RehabilitationObject>();
    // The player had the goals open as the session began.
    Gui().PrisonTargetsPopover().Show();
    // The session starts with the goals still open, and they are closed only after the mini-game
    // is running. Both that closing and the fight below are moments at which the display might
    // come back too early.
    game.StartMiniGame({pupils[0], pupils[1]}, room->GameContainer(), room->Player());
    ASSERT_TRUE(RunUntil([&] { return game.CurrentMiniGame(); }));
    Gui().PrisonTargetsPopover().Hide();
    const auto fights = Make<FightTaskService>(Game().TaskController(), Game().TaskController().TaskFactory(),
                                               *Game().fightGenerationConfig, 10);
    ASSERT_TRUE(fights->GenerateCombatTask(UnitsOf<ICombatUnit>(pupils), FightTaskType::Duel));
    ASSERT_TRUE(RunUntil(
        [&] {
            // There may be no head task for a while, so null is checked before its category is
            // read.
            const PrisonTask* head = Game().TaskController().HeadTask();
            return head && head->TaskCategory() == TaskCategory::Fighting;
        },
        20));
    // Gives the display time to come back if something had called for it; checked at once, it
    // might still be on its way and pass unnoticed.
    RunSeconds(1);

    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const Label* label : Gui().HUDView().Node().FindAllInChildren<Label>()) {
        // A label counts as hidden when it is fully faded or when it lies wholly outside the
        // screen, so the display may go away in either manner.
        const bool isSeen = label->Rectangle().ShownAlpha() > 0 && screen.Overlaps(label->Rectangle().ScreenRect());
        EXPECT_FALSE(isSeen) << label->Node().Path() << ": " << label->Text();
    }
    GUIRehabilitationGamePopover& overlay = Gui().RehabilitationGamePopover();
    // The mini-game's own panel and teach button must still be readable and easy to press in the
    // meantime, so they are inspected at the three sizes as well.
    Inspect(overlay.DescriptionPanel().Node());
    Inspect(overlay.teachButton->Node());
}

namespace {

// Gives the screen rectangles of the graphics that can be seen: enabled, not fully faded and at
// least partly on the screen. Overlaps are checked piece by piece with these, because one
// rectangle around the whole object would also cover the gaps between its parts.
std::vector<Rect> SeenAreas(const SceneObject& object) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    std::vector<Rect> areas;
    for (const Graphic* graphic : object.FindAllInChildren<Graphic>()) {
        const Rect area = graphic->Rectangle().ScreenRect();
        if (graphic->IsEnabled() && graphic->Rectangle().ShownAlpha() > 0 && screen.Overlaps(area))
            areas.push_back(area);
    }
    return areas;
}

} // namespace

TEST_F(PopoverLayoutTest, MarkersKeepToTheFreeBandOfTheScreenAndArrowsKeepApart) {
    // The indicators come from real targets, and their places are judged by what is drawn. For six
    // pairings of input kind and screen size, the test collects the display's areas, sorts the
    // active indicators into arrows and marks, and then looks for overlaps among the three groups.
    const auto& markers = *Scene::Find<OffScreenController>();
    GUIHUDView& hud = Gui().HUDView();
    // Turns on parts of the display that are not there at rest, so that the markers have less room
    // left.
    hud.DropButton().ChangeStatus(true);
    hud.CombatView().SetVisible(true, false);
    const Camera& camera = *Camera::Main();
    const SceneObject& eye = camera.Node();
    // Arrows all round, some close together, and markers that would stand under the corners of the display.
    std::vector<Vec3> places;
    // Yaw runs from 60 to 280 in steps of 20, which makes 12 places to the sides and behind. The
    // height alternates: 60 gives 2.5, 80 gives -1.5, 100 gives 2.5 again.
    for (int yaw = 60; yaw < 300; yaw += 20) {
        const float height = yaw % 40 == 0 ? -1.5f : 2.5f;
        // The point lies 8 units from the eye in the given direction. The height is added
        // afterwards along the world's up axis, so a tilted camera does not change it.
        places.push_back(eye.TransformPoint(Math::Euler(0, static_cast<float>(yaw), 0) * Math::Forward * 8.0f) +
                         Math::Up * height);
    }
    for (const Vec3& local : {Vec3(-2.2f, 1.2f, 3), Vec3(2.3f, 1.2f, 3), Vec3(2.3f, -0.9f, 3)})
        places.push_back(eye.TransformPoint(local));
    for (const Vec3& place : places) {
        auto& target = Spawn<ObjectOffScreenTarget>();
        target.Node().SetPosition(place);
        target.Activate();
    }
    auto& fighter = Spawn<PrisonerOffScreenTarget>();
    // Close in front and high up, so that a fighter's view is also among the marks being checked.
    fighter.Node().SetPosition(eye.TransformPoint({0, 0.9f, 1.6f}));
    fighter.Activate();
    fighter.SetInCombat(true);
    // One by the left edge of the usual screen, whose bar is wider than his mark.
    auto& edgeFighter = Spawn<PrisonerOffScreenTarget>();
    edgeFighter.Node().SetPosition(eye.TransformPoint({-2.6f, 0.2f, 2.8f}));
    edgeFighter.Activate();
    edgeFighter.SetInCombat(true);

    for (const InputKind kind : {InputKind::Touch, InputKind::KeyboardAndMouse}) {
        Input::FixKind(kind);
        for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1920, 1080), std::pair(2520, 1080)}) {
            Screen::SetSize(width, height);
            // The display and the markers both depend on the size and the input kind, so a few
            // frames pass before either is measured.
            RunFrames(3);
            std::vector<Rect> display;
            // The areas come from the controller's own keepClearOf list, so a part of the display
            // that is not entered there is not checked here. They are gathered again for each size
            // because the parts move with it.
            for (const Ref<RectTransform>& part : markers.keepClearOf) {
                for (const Rect& area : SeenAreas(part->Node())) display.push_back(area);
            }
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            std::vector<Rect> arrows, marks;
            int shown = 0;
            for (const auto* indicator : Scene::FindAll<OffScreenIndicator>()) {
                if (!indicator->Node().IsActive()) continue;
                ++shown;
                // The container decides the kind: indicators under offScreenContainer are arrows,
                // the others are marks that stand over their target.
                const bool isArrow = indicator->Node().IsWithin(markers.offScreenContainer->Node());
                const std::vector<Rect> own = SeenAreas(indicator->Node());
                for (const Rect& area : own) {
                    for (const Rect& part : display) {
                        EXPECT_FALSE(area.Overlaps(part))
                            << indicator->View().Node().Name() << " at " << width << "x" << height << ", "
                            << EnumName(kind) << ": "
                            << fmt::format("{} {} {} {} over {} {} {} {}", area.x, area.y, area.width, area.height,
                                           part.x, part.y, part.width, part.height);
                    }
                }
                if (!isArrow) {
                    marks.insert(marks.end(), own.begin(), own.end());
                    const Rect roomy{-1, -1, screen.width + 2, screen.height + 2};
                    // Goes through the graphics again and does not use own, because SeenAreas
                    // leaves out whatever lies wholly off the screen, and exactly such a piece has
                    // to fail here. The one pixel of room is for rounding.
                    for (const Graphic* graphic : indicator->Node().FindAllInChildren<Graphic>()) {
                        const Rect area = graphic->Rectangle().ScreenRect();
                        if (!graphic->IsEnabled() || graphic->Rectangle().ShownAlpha() <= 0) continue;
                        EXPECT_TRUE(roomy.Contains(area.Min()) && roomy.Contains(area.Max()))
                            << indicator->View().Node().Name() << " leaves the screen at " << width << ": "
                            << fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height);
                    }
                    // The checks below are for arrows; a mark may overlap another mark without
                    // failing the test.
                    continue;
                }
                // An arrow is measured by the whole rectangle of its view and gets no extra pixel
                // at the edge.
                const Rect arrow = indicator->View().Rectangle().ScreenRect();
                EXPECT_TRUE(screen.Contains(arrow.Min()) && screen.Contains(arrow.Max())) << width;
                // Compared with the arrows found so far and added afterwards, so each pair is
                // looked at once and no arrow is compared with itself.
                for (const Rect& other : arrows) EXPECT_FALSE(arrow.Overlaps(other)) << "arrows at " << width;
                arrows.push_back(arrow);
            }
            // Waits until the indicators have been sorted, as an arrow may be found after the mark
            // that it touches.
            for (const Rect& mark : marks) {
                for (const Rect& arrow : arrows) {
                    EXPECT_FALSE(mark.Overlaps(arrow))
                        << "a mark on an arrow at " << width << "x" << height << ", " << EnumName(kind) << ": "
                        << fmt::format("{} {} {} {} over {} {} {} {}", mark.x, mark.y, mark.width, mark.height, arrow.x,
                                       arrow.y, arrow.width, arrow.height);
                }
            }
            // There are 12 + 3 + 2 = 17 targets, so one may be missing. The 12 places around and
            // behind must give at least as many arrows; without these two checks, a screen with no
            // indicators would pass.
            EXPECT_GE(shown, 16) << width;
            EXPECT_GE(arrows.size(), 12u) << width;
            if (const char* folder = std::getenv("TURNKEY_PICTURES"))
                Snapshot::Take().Save(fmt::format("{}/markers-{}-{}.png", folder, width, EnumName(kind)));
        }
    }
}

TEST_F(PopoverLayoutTest, TheLessonsCardsStayClearOfTheBarThatTheirPointsFlyFrom) {
    std::vector<Ref<Prisoner>> pupils;
    for (Prisoner* prisoner : Game().prisonersGenerator->Prisoners()) pupils.push_back(*prisoner);
    while (pupils.size() < 5) pupils.push_back(pupils.front());
    // Brings the number to exactly five: a shorter list was filled up with its first pupil, a
    // longer one is cut here. At least one prisoner has to exist for the filling.
    pupils.resize(5);
    GUIRehabilitationProgressSlider& bar = Gui().ProgressSlider();
    bar.SetData(8, {RewardPoint(1, 2), RewardPoint(2, 5), RewardPoint(4, 8)});
    // The bar is brought up before the lesson, and both stay up together for the measuring.
    bar.SetVisible(true, false);
    GUIRehabCompletePopover& lesson = Gui().RehabilitationCompletedPopover();
    lesson.SetData(pupils, 10);
    lesson.SetActive(true);
    RunSeconds(1);
    // The button's parent is what gets measured, so that the button and whatever stands beside it
    // count as cards, but parts elsewhere in the popover do not.
    const SceneObject& panel = *lesson.completeButton->Node().Parent();

    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1920, 1080), std::pair(2520, 1080)}) {
        Screen::SetSize(width, height);
        RunFrames(3);
        const std::vector<Rect> cards = SeenAreas(panel);
        const std::vector<Rect> marks = SeenAreas(bar.Node());
        // With either list empty the loops below would compare nothing and the test would pass
        // without having seen a card or a mark.
        ASSERT_FALSE(cards.empty() || marks.empty()) << width;
        for (const Rect& mark : marks) {
            for (const Rect& card : cards)
                EXPECT_FALSE(mark.Overlaps(card))
                    << fmt::format("{} {} {} {} over {} {} {} {} at {}", mark.x, mark.y, mark.width, mark.height,
                                   card.x, card.y, card.width, card.height, width);
        }
        if (const char* folder = std::getenv("TURNKEY_PICTURES"))
            Snapshot::Take().Save(fmt::format("{}/lesson-{}.png", folder, width));
    }
}
