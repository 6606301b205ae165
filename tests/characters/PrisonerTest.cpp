/*
 * Plays short scenes with the inmates of a yard and checks how they walk, wait at doors, fight,
 * talk, ask for things and carry them. A test first puts a prisoner into a state, through his
 * behaviour controller or through a state machine of its own, then lets time run and reads his
 * clip, state, health or a door's marker. Where a walk or clip takes an uncertain time, the
 * condition is polled up to a limit; where the check follows the call directly, the effect has to
 * be there at once. The order of steps matters, as doors, places and the player's position carry
 * over from one step to the next.
 */
#include <set>

#include "characters/combat/CombatState.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "characters/states/IdleState.h"
#include "characters/states/MovingState.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "characters/yard/PrisonerChillingState.h"
#include "content/items/Items.h"
#include "foundation/components/DoorContainer.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/application/Application.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "player/combat/PlayerCombatController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Supplies.h"
#include "tests/fixtures/YardTest.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "world/doors/Door.h"
#include "world/inventory/InventoryController.h"
#include "world/places/CombatArea.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/StandingPoint.h"
#include "world/places/TargetArea.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace {

using Trigger = PrisonerAnimatorTrigger;

class PrisonerTest : public YardTest {
protected:
    static Trigger ClipOf(const Prisoner& prisoner) { return prisoner.AnimatorController().CurrentTrigger(); }

    static void Chill(Prisoner& prisoner) {
        prisoner.BehaviorController().SetRegularBehavior(PrisonerRegularAction::ChillingInContext);
    }

    // Goes straight to the victim's combat controller, so the damage needs no blow to be swung and
    // callers can read health or behaviour on the next line.
    static void Hit(Prisoner& prisoner, int damage, IFighter& attacker) {
        prisoner.CombatController().TakeHit(prisoner.Node(), damage, AttackType::Slap, attacker);
    }

    /// A point a few steps behind the closed door, as seen from where he stands.
    static Vec3 Behind(const Door& door, const Prisoner& prisoner) {
        // Which side the door's forward points to is not assumed: the point 2.5 ahead is taken if
        // no complete path leads there, otherwise the one 2.5 behind. The door must be closed
        // already, since with both sides in reach the answer would say nothing about where he
        // stands.
        const Vec3 ahead = door.Node().Position() + door.Node().Forward() * 2.5f;
        const Vec3 behind = door.Node().Position() - door.Node().Forward() * 2.5f;
        return NavMesh::CalculatePath(prisoner.Node().Position(), ahead).IsComplete() ? behind : ahead;
    }

    // Counts seats and standing points together, as a chilling prisoner may hold either. With 6
    // seats, 4 of them free, and one busy point it gives 6 - 4 + 1 = 3.
    int TakenPlaces() const {
        return Count(Yard().benchesSeats) - Yard().FreeSeatsCount() +
               std::ranges::count_if(Yard().points, &StandingPoint::IsBusy);
    }

    PlayerCombatController& Player() const { return *Game().combatController; }
};

TEST_F(PrisonerTest, IdlePrisonersStrollSitAndChatAndGiveTheirPlacesBack) {
    for (int i = 0; i < 4; ++i) Chill(Inmate(i));
    // Clips are struck off whichever of the four shows them, so no single prisoner has to go
    // through the whole list.
    std::set<Trigger> missing{Trigger::Moving, Trigger::SitingInBench, Trigger::StandUpFromBench, Trigger::Listening};
    const auto hasSeenAll = [&] {
        for (int i = 0; i < 4; ++i) missing.erase(ClipOf(Inmate(i)));
        return missing.empty();
    };
    // The condition does the striking off itself, so a clip counts only if it is on at a moment
    // when the condition is asked.
    EXPECT_TRUE(RunUntil(hasSeenAll, 180));

    // Each is stood where he already is, which takes him out of his chilling without a walk. A
    // seat or point that he held must be given back by that alone.
    for (int i = 0; i < 4; ++i) Stand(Inmate(i), Inmate(i).Node().Position());
    EXPECT_EQ(TakenPlaces(), 0);
}

TEST_F(PrisonerTest, AWalkWithNoWayKeepsHimIdleAndOneToWhereHeStandsEndsAtOnce) {
    Prisoner& prisoner = Inmate(0);
    int arrivals = 0;
    // Both walks below report to this one counter, so the numbers expected are running totals: 1
    // after the first, 2 after the second.
    const Callback<> count(this, [&] { ++arrivals; });
    StateMachine<IState> machine;
    // No time runs before the check, so the arrival has to be reported while the state is being
    // entered.
    machine.ChangeState(Make<MovingState>(prisoner, prisoner.Node().Position(), count));
    EXPECT_EQ(arrivals, 1);

    const Vec3 start = prisoner.Node().Position();
    // The state is kept in a variable because it gets a new target later, while the machine is
    // still in it.
    const auto walk = Make<MovingState>(prisoner, Vec3(-21, 0, -15), count);
    machine.ChangeState(walk);
    RunSeconds(1);
    EXPECT_LT(glm::distance(prisoner.Node().Position(), start), 0.05f) << "the church is locked";

    // The same walk must recover once it has a way, without a change of state. The total of 2 also
    // shows that the blocked target never counted as an arrival.
    walk->UpdateTargetPos(start + Vec3(0, 0, 2));
    RunSeconds(3);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(PrisonerTest, OneWhoWaitsBehindAClosedDoorLightsItsMarkerUntilItIsOpened) {
    PrisonController& prison = *Game().prisonController;
    for (PrisonRoom* room : std::initializer_list<PrisonRoom*>{
             &prison.KitchenRoomController(), &prison.ShowerRoomController(), &prison.MediaRoomController()}) {
        SCOPED_TRACE(room->RoomId());
        // With the other doors open, the one closed next is what decides whether his way is cut.
        for (Door* door : Scene::Find<DoorContainer>()->doors) door->Open();
        Door& door = room->Door();
        door.Close();
        // The closing needs time to take effect before Behind looks for a path. The marker must
        // also be dark by now, or seeing it lit later would prove nothing.
        RunSeconds(1.5f);
        ASSERT_FALSE(door.OffScreenTarget()->IsVisible());

        Prisoner& prisoner = Inmate(0);
        int arrivals = 0;
        StateMachine<IState> machine;
        // A new counter and machine serve each room, so an arrival in one cannot be taken for an
        // arrival in the next.
        machine.ChangeState(Make<MovingState>(prisoner, Behind(door, prisoner), Callback<>(this, [&] { ++arrivals; })));
        RunSeconds(1);
        EXPECT_TRUE(door.OffScreenTarget()->IsVisible()) << "nothing shows that he waits, or where";

        door.Open();
        // The marker goes out with the opening itself, before he has taken a step.
        EXPECT_FALSE(door.OffScreenTarget()->IsVisible());
        EXPECT_TRUE(RunUntil([&] { return arrivals == 1; }, 60));
        // Closing the door again after he has arrived shows that his wait was really forgotten,
        // and not merely hidden while the door stood open.
        door.Close();
        RunSeconds(1.5f);
        EXPECT_FALSE(door.OffScreenTarget()->IsVisible()) << "nobody waits any longer";
        // The machine lets go of him before he is moved. He goes back to the yard so that the next
        // room's door is again between him and his target.
        machine.Stop();
        Stand(prisoner, Yard().Node().Position());
    }
}

TEST_F(PrisonerTest, AMarkerThatATaskLitOnADoorIsLeftToTheTask) {
    Prisoner& prisoner = Inmate(0);
    Door& door = Game().prisonController->KitchenRoomController().Door();
    door.Close();
    RunSeconds(1.5f);
    // Lit before he comes to wait, as a task would do it. His wait and his leaving may then not
    // turn it off.
    door.OffScreenTarget()->SetVisible(true);
    {
        StateMachine<IState> machine;
        machine.ChangeState(Make<MovingState>(prisoner, Behind(door, prisoner), Callback<>()));
        RunSeconds(1);
        machine.Stop();
    }
    EXPECT_TRUE(door.OffScreenTarget()->IsVisible());
}

TEST_F(PrisonerTest, ATaskThatMarksADoorKeepsItsMarkerWhenTheOneWhoWaitedThereLeaves) {
    // The reverse order of the test above: here his wait lights the marker first, and the task
    // asks for it while it is already on. That second request changes nothing to be seen, yet has
    // to be remembered when he leaves.
    Prisoner& prisoner = Inmate(0);
    Door& door = Game().prisonController->KitchenRoomController().Door();
    door.Close();
    RunSeconds(1.5f);
    {
        StateMachine<IState> machine;
        machine.ChangeState(Make<MovingState>(prisoner, Behind(door, prisoner), Callback<>()));
        RunSeconds(1);
        ASSERT_TRUE(door.OffScreenTarget()->IsVisible());
        // The card's task asks for the same door while he waits, and he is then taken elsewhere.
        door.OffScreenTarget()->SetVisible(true);
        machine.Stop();
    }
    EXPECT_TRUE(door.OffScreenTarget()->IsVisible()) << "the task's marker went out with him";
    // One request to hide is enough, so his wait may leave no claim of its own behind.
    door.OffScreenTarget()->SetVisible(false);
    EXPECT_FALSE(door.OffScreenTarget()->IsVisible());
}

TEST_F(PrisonerTest, TwoFightUntilOneIsKnockedOutAndHeGetsUpWhole) {
    Prisoner& winner = Inmate(0);
    Prisoner& loser = Inmate(3);
    Chill(loser);
    // Only the winner is told to fight. The loser is drawn in by being struck, which is why his
    // health is already below 100 when he is first seen in combat.
    winner.BehaviorController().StartCombatBehavior({loser.CombatController()});
    ASSERT_TRUE(RunUntil([&] { return IsIn<CombatState>(loser); }, 30));
    EXPECT_LT(loser.CombatController().CurrentHealth(), 100);
    EXPECT_TRUE(loser.Interactor().GetCommandsForInteractor(*Game().objectsInteractor).empty());
    // Waits for the loser to strike back, so that the fight is known to go both ways before it is
    // ended.
    ASSERT_TRUE(RunUntil([&] { return winner.CombatController().CurrentHealth() < 100; }, 15));

    // The damage is exactly what he has left: at a health of 70 he takes 70, and reaching zero
    // must count as defeat.
    Hit(loser, loser.CombatController().CurrentHealth(), winner.CombatController());
    EXPECT_TRUE(loser.CombatController().IsDefeated());
    EXPECT_TRUE(IsIn<IdleState>(winner)) << "he goes back to what he was doing";
    ASSERT_TRUE(RunUntil([&] { return IsIn<PrisonerChillingState>(loser); }, 15));
    EXPECT_EQ(loser.CombatController().CurrentHealth(), 100);
}

TEST_F(PrisonerTest, EveryBlowReachesAStandingAndASittingTarget) {
    PrisonerCombatController& victim = Inmate(1).CombatController();
    // The victim may not hit back, so that the blows of one attacker and the posture set below are
    // what is tested.
    victim.SetCounterAttackAbility(CounterAttackAbility::None);
    Inmate(0).BehaviorController().StartCombatBehavior({victim});
    for (const BodyPosition position : {BodyPosition::Standing, BodyPosition::Sitting}) {
        victim.SetBodyPosition(position);
        for (int blow = 0; blow < 6; ++blow) {
            // Health is read anew before each blow, so each of the six per posture must lower it
            // further. A swing that misses does not count, and the next must land within the same
            // limit.
            const int health = victim.CurrentHealth();
            ASSERT_TRUE(RunUntil([&] { return victim.CurrentHealth() < health; }, 6)) << EnumName(position);
        }
    }
}

TEST_F(PrisonerTest, ActionsQueuedInAFightStartAfterItAndASecondStopDoesNothing) {
    PrisonerBehaviorController& behavior = Inmate(0).BehaviorController();
    Chill(Inmate(0));
    behavior.StartCombatBehavior({Inmate(1).CombatController()});
    // Asked for during the fight, this must be kept for later and not carried out: he is still in
    // combat on the next line.
    behavior.SetRegularBehavior(PrisonerRegularAction::Idle);
    EXPECT_TRUE(IsIn<CombatState>(Inmate(0)));

    behavior.StopCombatBehavior();
    // The state object itself is remembered, not just its type. A second stop that started a fresh
    // idle state would pass a check of the type but not this one.
    const IPrisonerState* queued = behavior.GetCurrentState();
    EXPECT_TRUE(IsIn<IdleState>(Inmate(0)));
    behavior.StopCombatBehavior();
    EXPECT_EQ(behavior.GetCurrentState(), queued);
}

TEST_F(PrisonerTest, AFightDuringADialogueEndsBothAndHeCarriesOn) {
    PrisonerBehaviorController& behavior = Inmate(0).BehaviorController();
    Chill(Inmate(0));
    behavior.StartDialogue(Player().Transform());
    EXPECT_EQ(behavior.GetCurrentStatus().location, StateType::OnWalk);
    // The hit has to break off the dialogue and start a fight, and the dialogue asked for next
    // must not take him out of it.
    Hit(Inmate(0), 10, Inmate(1).CombatController());
    behavior.StartDialogue(Player().Transform());
    EXPECT_EQ(behavior.CurrentBehavior(), PrisonerBehavior::Combat);

    // The fight ends here for want of enemies, without being told to stop. He must return to the
    // chilling set at the start and not to the broken dialogue.
    Inmate(0).CombatController().ResetEnemies();
    EXPECT_EQ(behavior.CurrentBehavior(), PrisonerBehavior::Regular);
    EXPECT_TRUE(IsIn<PrisonerChillingState>(Inmate(0)));
}

TEST_F(PrisonerTest, ADuelStartsWhenBothStandReadyAndItsEndSendsEverybodyBack) {
    const CombatArea& ground = Game().prisonController->YardRoomController().CombatArea();
    Inmate(0).BehaviorController().SetRegularBehavior(PrisonerRegularAction::PrepareForDuel);
    Inmate(1).BehaviorController().SetRegularBehavior(PrisonerRegularAction::WatchingFight);
    // Long enough for the duellist to get ready, yet no fight may begin while the player is away
    // from the target area.
    RunSeconds(15);
    EXPECT_FALSE(Player().HasEnemies());
    PutPlayerAt(Math::Flat(ground.TargetArea().Node().Position()));
    ASSERT_TRUE(RunUntil([&] { return Player().HasEnemies(); }));

    // A single hit for 100, his full health, ends the duel. Neither the duellist nor the watcher
    // was told to chill, so both must be sent there by its end.
    Hit(Inmate(0), 100, Player());
    EXPECT_TRUE(
        RunUntil([&] { return IsIn<PrisonerChillingState>(Inmate(0)) && IsIn<PrisonerChillingState>(Inmate(1)); }));
}

TEST_F(PrisonerTest, AKnockoutThatIsCutShortRestoresHim) {
    Prisoner& prisoner = Inmate(0);
    Hit(prisoner, 100, Inmate(1).CombatController());
    // Stops him partway through the knockout. Health, agent and collider are then checked without
    // running time, so the stop itself has to restore them.
    RunSeconds(2.5f);
    prisoner.BehaviorController().StopCombatBehavior();

    EXPECT_EQ(prisoner.CombatController().CurrentHealth(), 100);
    EXPECT_TRUE(prisoner.Agent().IsEnabled());
    EXPECT_TRUE(prisoner.capsuleCollider->IsEnabled());
}

TEST_F(PrisonerTest, ThePlayerLosesHisEnemyByRunningAwayOrWhenTheFightIsStopped) {
    PutPlayerAt({0, 0, -3});
    Hit(Inmate(0), 10, Player());
    // While the player has an enemy, the other inmate cannot be spoken to either. He becomes
    // available again as soon as the fight is stopped.
    EXPECT_FALSE(Inmate(1).Interactor().IsInteractable());
    Inmate(0).BehaviorController().StopCombatBehavior();
    EXPECT_FALSE(Player().HasEnemies());
    EXPECT_TRUE(Inmate(1).Interactor().IsInteractable());

    Hit(Inmate(0), 10, Player());
    // Waits until the player has been struck, so that the inmate is truly fighting when the player
    // gets away. The jump from z = -3 to z = -22 puts 19 between them.
    ASSERT_TRUE(RunUntil([&] { return Player().CurrentHealth() < 100; }));
    PutPlayerAt({0, 0, -22});
    EXPECT_TRUE(RunUntil([&] { return !Player().HasEnemies() && IsIn<IdleState>(Inmate(0)); }));
}

// Close up the thought bubble keeps to a most size on the screen, and it never lies under the display.
TEST_F(PrisonerTest, TheNeedBubbleKeepsToAMostSizeOnTheScreenAndOffTheDisplay) {
    Prisoner& prisoner = Inmate(0);
    Stand(prisoner, prisoner.Node().Position());
    PrisonerNeedView& view = prisoner.Interactor().NeedView();
    view.SetNeedType(NeedsTypes::Book);
    const Camera& camera = *Camera::Main();
    FirstPersonController& player = *Game().player;
    // The box on the screen spans the least and greatest of the projected corners. It starts
    // inside out, at 1e9 and -1e9, so the first corner sets both ends; corners at x = 100 and x =
    // 180 give a width of 80.
    const auto drawn = [&] {
        Rect box{1e9f, 1e9f, 0, 0};
        Vec2 high{-1e9f};
        for (const Vec3& corner : RectTransform::Of(view.image->Node()).WorldCorners()) {
            const Vec2 point(camera.WorldToScreenPoint(corner));
            box.x = std::min(box.x, point.x), box.y = std::min(box.y, point.y);
            high = glm::max(high, point);
        }
        return Rect{box.x, box.y, high.x - box.x, high.y - box.y};
    };
    // Puts the player straight in front at yaw 0. Two frames pass before the pitch is set, so that
    // it is aimed at where the bubble is after the move and not before it.
    const auto lookAtBubble = [&](float distance) {
        const Vec3 bubble = view.image->Node().Position();
        player.SetPosition(Math::Flat(bubble) + Vec3(0, prisoner.Node().Position().y, -distance));
        player.SetYaw(0);
        RunFrames(2);
        player.SetPitch(player.PitchTowards(view.image->Node().Position()));
        RunFrames(2);
    };

    // Far off it is drawn at its full size, and so grows as he comes nearer, until it is held.
    std::vector<float> shares;
    // Goes from far to near, as each share is compared with the one before. The 0.97 allows a
    // slight shrinking once the size is held.
    for (const float distance : {6.0f, 3.0f, 1.5f, 0.9f}) {
        lookAtBubble(distance);
        ASSERT_TRUE(view.sheet->IsActive()) << distance;
        shares.push_back(drawn().height / static_cast<float>(Screen::Height()));
        EXPECT_LE(shares.back(), view.maxScreenShare) << distance;
        if (shares.size() > 1) {
            EXPECT_GE(shares.back(), shares[shares.size() - 2] * 0.97f) << distance;
        }
    }
    // Half the distance doubles the size, so from 6 to 3 the share must double, give or take a
    // tenth of the first share.
    EXPECT_NEAR(shares[1], shares[0] * 2, shares[0] * 0.1f);
    // Unheld, the share would grow 6 / 0.9 = 6.67 times. Staying under half of that, 3.33 times,
    // shows that the limit has set in.
    EXPECT_LT(shares[3], shares[0] * 6 / 0.9f * 0.5f) << "it was not held";

    // Turned so that it would lie under the money.
    const Rect money = RectTransform::Of(Game().guiController->HUDView().MoneyPanel().Node()).ScreenRect();
    const Vec2 goal(money.x + money.width / 2, money.y + money.height / 2);
    Vec2 middle(camera.WorldToScreenPoint(view.image->Node().Position()));
    // Turning the view also shifts the bubble's place in the picture, so one correction may not
    // hit the mark. Each round measures again and takes off what is left.
    for (int turn = 0; turn < 4; ++turn) {
        const Vec3 to = glm::inverse(camera.Node().Rotation()) * camera.ScreenPointToRay(goal).direction;
        const Vec3 from = glm::inverse(camera.Node().Rotation()) * camera.ScreenPointToRay(middle).direction;
        // Both rays are taken in the camera's own space, so their angles differ by just the turn
        // that is missing. With the goal 10 degrees to the right of the bubble, the yaw falls by
        // 10, and the bubble moves right on the screen.
        player.SetYaw(player.Yaw() - glm::degrees(std::atan2(to.x, to.z) - std::atan2(from.x, from.z)));
        player.SetPitch(player.Pitch() + glm::degrees(std::atan2(to.y, to.z) - std::atan2(from.y, from.z)));
        RunFrames(2);
        middle = Vec2(camera.WorldToScreenPoint(view.image->Node().Position()));
    }
    // Unless the bubble's middle really lies within the money's box, its being hidden would prove
    // nothing.
    ASSERT_TRUE(money.Contains(middle)) << middle.x << ", " << middle.y;
    EXPECT_FALSE(view.sheet->IsActive());
    EXPECT_TRUE(view.Node().IsActive()) << "only hidden, with the need kept";
}

TEST_F(PrisonerTest, AWishIsShownFulfilledAndLeavesHimFree) {
    Prisoner& prisoner = Inmate(0);
    PrisonerInteractor& interactor = prisoner.Interactor();
    Book* book = Game().inventoryController->Book();
    Chill(prisoner);
    EXPECT_FALSE(interactor.CheckCanTakeObject(book));
    prisoner.SetCurrentNeed(PrisonerNeed(NeedsTypes::Book));
    EXPECT_TRUE(interactor.NeedView().Node().IsActive());
    // A wish opens him to the thing wished for and not to others: the razor is refused while he
    // waits for a book.
    EXPECT_FALSE(interactor.CheckCanTakeObject(Game().inventoryController->Razor()));
    ASSERT_TRUE(interactor.CheckCanTakeObject(book));

    int reports = 0;
    // Added after the need is set, so that the setting is not counted as a report.
    prisoner.OnAvailableNeedsChanged += {this, [&] { ++reports; }};
    interactor.GivePickableObject(book);
    EXPECT_FALSE(interactor.NeedView().Node().IsActive());
    ASSERT_TRUE(RunUntil([&] { return ClipOf(prisoner) == Trigger::ReadBook; }, 30));
    ASSERT_TRUE(RunUntil([&] { return reports > 0; }, 60));
    EXPECT_FALSE(prisoner.CurrentNeed());
    EXPECT_FALSE(interactor.CurrentObject());
}

TEST_F(PrisonerTest, WhatHeNoLongerAsksForFalls) {
    Book* book = Game().inventoryController->Book();
    book->OnPicked();
    // Given without a need and without asking CheckCanTakeObject first, so the giving itself has
    // to turn the book away.
    Inmate(0).Interactor().GivePickableObject(book);
    EXPECT_FALSE(Inmate(0).Interactor().CurrentObject());
    EXPECT_EQ(book->CurrentState(), CollectableObjectState::Leaved);
    EXPECT_EQ(Count(TakeErrors()), 1) << "the missing request is reported";
}

TEST_F(PrisonerTest, AnInterruptedThankYouGivesTheGlovesBack) {
    // The building is stored first and the game then started anew. Prisoner and gloves are fetched
    // after that, since those of the earlier start are gone.
    Game().dataProvider->SetBuildingBuilt(Configs::Get<BuildingConfig>("punching_bags"));
    RestartEngine();
    SetUp();
    Prisoner& prisoner = Inmate(0);
    BoxingGloves* gloves = Game().inventoryController->BoxingGloves();
    Chill(prisoner);
    prisoner.SetCurrentNeed(PrisonerNeed(NeedsTypes::PunchingBag));
    prisoner.Interactor().GivePickableObject(gloves);
    ASSERT_FALSE(gloves->Node().IsActive());

    // Chilling again cuts the thanks short. The gloves given come back into view, the pair on his
    // hands goes, and the wish is cleared with them.
    Chill(prisoner);
    EXPECT_TRUE(gloves->Node().IsActive());
    EXPECT_FALSE(prisoner.SuitComponent().boxingGloves->IsActive());
    EXPECT_FALSE(prisoner.Interactor().CurrentObject());
    EXPECT_FALSE(prisoner.CurrentNeed());
}

TEST_F(PrisonerTest, NoPlaceIsLostWhenHeStopsWatchingWithoutHavingStarted) {
    Prisoner& prisoner = Inmate(0);
    prisoner.SetAsWaitingForRelease();
    // A place lost in one round would stay taken, so eight rounds let losses add up. One is
    // allowed, as he may rightly hold a place at that moment.
    for (int round = 0; round < 8; ++round) {
        // The request comes while the player is near already, which the watcher does not report.
        PutPlayerAt(prisoner.Node().Position() + Vec3(0, 0, 1.5f));
        Chill(prisoner);
        PutPlayerAt({0, 0, 10});
        EXPECT_LE(TakenPlaces(), 1);
    }
}

TEST_F(PrisonerTest, HeCarriesTheMopAndBucketBesideHimAndOffTheFloor) {
    Prisoner& prisoner = Inmate(0);
    Stand(prisoner, {3, 0, -5});
    RunSeconds(4);
    auto& tools = Template(ItemTemplates::CleanUpTools).Instantiate<CleanUpTools>();
    prisoner.Interactor().PickUpObject(tools);
    RunSeconds(1);
    const Vec3 feet = prisoner.Node().Position();
    // Measures along the floor only, so the height of bucket or mop does not make them seem
    // further from his feet.
    const auto apart = [&](Vec3 point) { return glm::length(Math::Flat(point - feet)); };
    // The bucket is 0.36 m across, and a leg stands about 0.25 m out.
    EXPECT_GT(apart(tools.bucket->Position()), 0.18f + 0.25f);
    // The mop's head, 0.75 m down its handle, hangs beside his feet and above the floor.
    const Vec3 mopHead = tools.mop->TransformPoint({0, -0.75f, 0});
    EXPECT_GT(apart(mopHead), 0.3f);
    EXPECT_GT(mopHead.y, 0.05f);
}

} // namespace
