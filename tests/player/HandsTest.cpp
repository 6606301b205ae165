/*
 * Plays through what the player's hands can do with things, people and devices: take, throw, hand
 * over, aim, pull a lever, fill a tray, play a disc. The tests act through the PlayerTest helpers
 * and then read the hands, the state of the object, the commands on offer and the list of events
 * in `heard`. Much depends on timing: Execute() followed at once by another act reaches hands that
 * are still busy, while WaitForHands() lets them finish first. The last test mixes such acts at
 * random and checks that the hands come free again.
 */
#include <gmock/gmock.h>

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "content/items/Items.h"
#include "foundation/config/Configs.h"
#include "foundation/config/production/MediaConfig.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "platform/core/Random.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/devices/DiscDevice.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/devices/MainGatesLever.h"
#include "player/devices/TV.h"
#include "player/objects/Parcel.h"
#include "player/objects/Tray.h"
#include "tests/player/PlayerTest.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIFoodPanel.h"
#include "ui/hud/GUIHUDView.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/facilities/PostBox.h"
#include "world/inventory/InventoryController.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/PrisonController.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CollectableObjectState;
namespace Item = ItemTemplates;

// The fixture is itself the controller of the food task, so the tray test can pass `this` and see
// when the order is reported as complete.
class HandsTest : public PlayerTest, public IFoodTaskController {
protected:
    // Writes the wish straight into the prisoner's interactor, so that a test needs no task or
    // need behind it.
    static void Expect(Prisoner& prisoner, ExpectedObject kind) {
        prisoner.interactor->SetInteractionData(PrisonerInteractionData::DataForExpectedObject(nullptr, kind));
    }

    void OnFoodTaskDataChanged(const FoodDataList&) override {}
    // Keeps the latest report, so a later false would take back an earlier true.
    void SetFoodCollected(bool isCollected) override { isOrderComplete = isCollected; }

    bool isOrderComplete = false;
};

TEST_F(HandsTest, EveryKindIsTakenIntoItsPlaceThrownAndHandedOver) {
    const HandController& c = *Hands().handController;
    using enum ExpectedObject;
    // What is taken, the container it must end up in, and the wish under which a prisoner accepts
    // it. Kinds may share a container, as paper and ethanol do, or a wish, as the five kinds of
    // clothing do. None marks what is only thrown and not handed over.
    const std::tuple<std::string, SceneObject*, ExpectedObject> kinds[] = {
        {Item::Ball, c.ballContainer, BasketBall},
        {Item::Guitar, c.guitarContainer, Guitar},
        {Item::Book, c.bookContainer, Book},
        {Item::Paper, c.paperOrMedicineContainer, Paper},
        {Item::Ethanol, c.paperOrMedicineContainer, Medicine},
        {Item::CleanUpTools, c.bucketContainer, CleanUp},
        {Item::Tray, c.trayContainer, Eat},
        {Item::BoxingGloves, c.boxingGlovesContainer, Gloves},
        {Item::Bandages, c.bandagesContainer, Bandages},
        {Item::Parcel, c.parcelContainer, Parcel},
        {Item::Razor, c.razorContainer, Razor},
        {Item::FilmDisc, c.discContainer, None},
        {Item::DartBox, c.dartsContainer, DartBox},
        {Item::Towel, c.towelContainer, Towel},
        {Item::Shampoo, c.shampooContainer, Shampoo},
        {Item::TelephoneCard, c.telephoneCardContainer, TelephoneCard},
        {Item::ClothesOf("BodyPrison"), c.clothesContainer, Clothes},
        {Item::ClothesOf("ShoesGeneralDark"), c.shoesContainer, Clothes},
        {Item::ClothesOf("HatsCowboy"), c.largeHatsContainer, Clothes},
        {Item::ClothesOf("HatsCap"), c.smallHatsContainer, Clothes},
        {Item::ClothesOf("GlassesRound"), c.glassesContainer, Clothes},
    };
    Prisoner& prisoner = BringPrisoner();
    for (const auto& [name, place, wish] : kinds) {
        SCOPED_TRACE(name);
        heard.clear();
        PickableObject& thrown = Take(name);
        EXPECT_EQ(Hands().PickedObject(), &thrown);
        EXPECT_EQ(thrown.Node().Parent(), place);
        // Throws by the button on the screen, where other tests press the R key.
        ASSERT_TRUE(Tap(Gui().hudView->dropButton->Node()) && WaitForHands());
        // Gives the throw time to fly: it has to come down more than 2 m ahead and may sink no
        // more than 5 cm below zero height.
        RunSeconds(0.7f);
        EXPECT_EQ(thrown.CurrentState(), Leaved);
        EXPECT_GT(thrown.Node().Position().z, Spot.z + 2);
        EXPECT_GT(thrown.Node().Position().y, -0.05f);
        EXPECT_THAT(heard, ElementsAre("picking", "picked", "dropped"));
        // Out of the way, so that it cannot be aimed at or offered in place of the next object.
        thrown.Node().SetActive(false);
        if (wish == None) continue;

        // A second object of the kind, as the thrown one is switched off by now.
        PickableObject& given = Take(name);
        // These two need preparing before they are handed over: the tray is marked as filled, and
        // the parcel is made out to this prisoner.
        if (auto* tray = dynamic_cast<Tray*>(&given)) tray->SetFoodCollected(true);
        // The leading :: is needed because `using enum ExpectedObject` brings in an enumerator
        // named Parcel, which hides the class.
        if (auto* parcel = dynamic_cast<::Parcel*>(&given)) parcel->Init(prisoner, *Game().pool);
        Expect(prisoner, wish);
        AimAt(prisoner);
        ASSERT_TRUE(Press(CommandType::Give) && WaitForHands());
        EXPECT_EQ(heard.back(), "transferred");
        // Both must be false: the hands have forgotten the object, and it no longer hangs anywhere
        // under the player.
        EXPECT_FALSE(Hands().PickedObject() || given.Node().IsWithin(Game().player->Node()));
        // Empties the prisoner's hands, as the same man receives the next kind too.
        prisoner.interactor->RemoveCurrentObject();
        given.Node().SetActive(false);
    }
}

TEST_F(HandsTest, TheAimReachesThreeMetresAndATapTurnsTheView) {
    PickableObject& book = Offer(Item::Book);
    int selections = 0;
    // Subscribed after the book was offered, so only a selection made anew during the next half
    // second would count.
    Hands().OnObjectInteractionStart += {this, [&] { ++selections; }};
    RunSeconds(0.5f);
    EXPECT_EQ(Hands().CurrentObject(), &book);
    EXPECT_EQ(selections, 0) << "it stays selected";

    SceneObject& wall = SceneObject::Create("Wall");
    // Stands between the player and the book and hides it from the aim, though the book has not
    // moved.
    wall.Add<BoxCollider>(Vec3(2, 4, 0.05f), Spot + Vec3(0, 0, 0.6f));
    RunFrames(3);
    EXPECT_FALSE(Hands().CurrentObject());
    wall.Destroy();
    // Half a metre past the reach, so even aiming straight at it offers nothing.
    book.Node().SetPosition(Spot + Vec3(0, 1.5f, 3.5f));
    AimAt(book);
    EXPECT_THAT(Offered(), IsEmpty());

    // Within reach again, about 1.6 m off on the ground, but 0.6 m to the side, so that only a
    // turn of the view can bring it under the crosshair.
    book.Node().SetPosition(Spot + Vec3(0.6f, 1.7f, 1.5f));
    const Vec2 point = Game().playerCamera->WorldToScreenPoint(book.Node().Position());
    Input::Inject::FingerDown(1, point);
    Input::Inject::FingerUp(1, point);
    RunSeconds(0.5f);
    EXPECT_EQ(Hands().CurrentObject(), &book);
    EXPECT_THAT(heard, IsEmpty()) << "a tap runs no command";
}

TEST_F(HandsTest, BusyHandsRefuseACommandButAPickUpFromACallbackWaits) {
    Take(Item::Book);
    Press(Key::R);
    // Waits only until the book has left the hands, not until they are free. The gap between the
    // two is what this test needs, and WaitForHands() would run past it.
    ASSERT_TRUE(RunUntil([&] { return !Hands().PickedObject(); }));
    heard.clear();
    PickableObject& towel = Offer(Item::Towel);
    ASSERT_FALSE(Hands().CanUseHands()) << "the throw's tail is still playing";
    Execute(CommandType::Take);
    EXPECT_THAT(heard, IsEmpty());
    // The refused command stays on offer and can be given again later.
    EXPECT_THAT(Offered(), ElementsAre(CommandType::Take));

    // Called while the hands are still busy, this request is kept and carried out when they come
    // free, where the command above was dropped.
    Hands().PickUpObjectWhenFree(towel);
    EXPECT_TRUE(RunUntil([&] { return Hands().PickedObject() == &towel; }));
}

TEST_F(HandsTest, ALockerThatBusyHandsCouldNotPressStillOffersItsCommand) {
    const Door& door = *Scene::Find<MainGatesLever>()->doors.front();
    Take(Item::Book);
    StandBefore(*door.Node().FindInChildren<Locker>());
    Press(Key::R);
    ASSERT_TRUE(RunUntil([&] { return !Hands().PickedObject(); }));
    // Falls into the tail of the throw, so it must have no effect, not even a delayed one: the
    // door is still shut after the hands have finished.
    Execute(CommandType::OpenDoor);
    ASSERT_TRUE(WaitForHands());
    EXPECT_FALSE(door.IsOpen());
    StandBefore(*door.Node().FindInChildren<Locker>());
    ASSERT_TRUE(Press(CommandType::OpenDoor) && WaitForHands());
    EXPECT_TRUE(door.IsOpen());
}

TEST_F(HandsTest, WithTheWeaponDrawnATapOnTheAimedLockIsNoBlowAndItsCommandIsTakenAtOnce) {
    const Door& door = *Scene::Find<MainGatesLever>()->doors.front();
    const Locker& lock = *door.Node().FindInChildren<Locker>();
    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    StandBefore(lock);
    const SceneObject& eye = Game().playerCamera->Node();
    // A point 1 m straight ahead of the eye projects onto the crosshair, so the tap lands on the
    // lock that is aimed at.
    const Vec2 point = Game().playerCamera->WorldToScreenPoint(eye.Position() + eye.Forward());
    Input::Inject::FingerDown(1, point);
    Input::Inject::FingerUp(1, point);
    // Long enough for a blow to start and make the hands busy, too short for one to have ended
    // unnoticed.
    RunFrames(2);
    EXPECT_TRUE(Hands().CanUseHands()) << "no swing at the lock";
    ASSERT_TRUE(Press(CommandType::OpenDoor) && WaitForHands());
    EXPECT_TRUE(door.IsOpen());
}

TEST_F(HandsTest, ATakeEndsEvenIfThePlayerIsSwitchedOffInTheMiddle) {
    PickableObject& book = Offer(Item::Book);
    Execute(CommandType::Take);
    RunFrames(5);
    // Off for 1.5 s in mid-take, then on for as long. The take has to be over by the end of both
    // and may not hang on the interruption.
    for (bool isActive : {false, true}) {
        Game().player->Node().SetActive(isActive);
        RunSeconds(1.5f);
    }
    EXPECT_EQ(Hands().PickedObject(), &book);
}

TEST_F(HandsTest, ThePostBoxGivesTheFirstWaitingPrisonersParcelAndTakesBackOnlyAnUnwantedOne) {
    // The search has to include inactive objects, or a box that is not yet built could be missed.
    auto& postBox = *Scene::Find<PostBox>(Search::IncludeInactive);
    postBox.Init(*Game().pool);
    postBox.SetAsBuilt(true, false);
    const auto& prisoners = Game().prisonersGenerator->Prisoners();
    StandBefore(postBox);
    EXPECT_THAT(Offered(), IsEmpty());
    // Queued against the order of the population, so that serving the first in the queue differs
    // from serving the first prisoner.
    for (int index : {1, 0}) Hands().AddPrisonerWaitingForParcel(*prisoners[index]);
    ASSERT_TRUE(Press(CommandType::Take) && WaitForHands());
    const auto& parcel = dynamic_cast<Parcel&>(*Hands().PickedObject());
    EXPECT_EQ(parcel.Owner(), prisoners[1].Get());
    // The prisoner who was served has left the queue, and the other has moved up to its head.
    EXPECT_EQ(Hands().PrisonersWaitingForParcel().at(0).Get(), prisoners[0].Get());

    // While its owner still waits for the parcel, the box does not take it back. Once his need is
    // cleared it does. UpdateCommands() is called after both changes, before the offer is read.
    prisoners[1]->SetCurrentNeed(PrisonerNeed(NeedsTypes::WaitingParcel));
    Hands().UpdateCommands();
    EXPECT_THAT(Offered(), IsEmpty());
    prisoners[1]->SetCurrentNeed(std::nullopt);
    Hands().UpdateCommands();
    ASSERT_TRUE(Press(CommandType::Give) && WaitForHands());
    EXPECT_EQ(parcel.CurrentState(), NotActive);
}

TEST_F(HandsTest, AskingAgainForAParcelThatIsBeingHeldOutBringsNoSecondOne) {
    auto& postBox = *Scene::Find<PostBox>(Search::IncludeInactive);
    postBox.Init(*Game().pool);
    Game().prisonController->TryAddBuilding(&postBox);
    Prisoner& prisoner = *Game().prisonersGenerator->Prisoners().at(0);
    prisoner.SetCurrentNeed(PrisonerNeed(NeedsTypes::WantSendParcel));
    prisoner.BehaviorController().SetRegularBehavior(PrisonerRegularAction::Idle);
    BringPrisoner();
    AimAt(prisoner);
    ASSERT_TRUE(Press(CommandType::Take));
    // From here he holds the parcel out, but the player has not taken it yet.
    ASSERT_TRUE(RunUntil([&] { return prisoner.interactor->CurrentObject(); }));
    const PickableObject* parcel = prisoner.interactor->CurrentObject();
    ASSERT_THAT(Offered(), testing::Contains(CommandType::Take));
    // The second request comes while the first parcel is still in his hands. The pointer kept
    // above shows that the same one arrives.
    Execute(CommandType::Take);
    ASSERT_TRUE(RunUntil([&] { return Hands().PickedObject(); }));
    EXPECT_EQ(Hands().PickedObject(), parcel);
}

TEST_F(HandsTest, LooseFoodIsRefusedWithoutATray) {
    Offer("Apple");
    // Press() succeeds because the command is there to be pressed; the refusal shows in that
    // nothing is heard and that the command stays.
    ASSERT_TRUE(Press(CommandType::Take));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Offered(), ElementsAre(CommandType::Take));
}

TEST_F(HandsTest, GiveGoesWithADroppedObjectAndAGiftThatIsNoLongerWantedFalls) {
    Prisoner& prisoner = BringPrisoner();
    Expect(prisoner, ExpectedObject::Book);
    Take(Item::Book);
    AimAt(prisoner);
    EXPECT_THAT(Offered(), testing::Contains(CommandType::Give));
    Press(Key::R);
    ASSERT_TRUE(RunUntil([&] { return !Hands().PickedObject(); }));
    // The offer goes as soon as the book is out of the hands, before the throw has ended.
    EXPECT_THAT(Offered(), testing::Not(testing::Contains(CommandType::Give)));
    ASSERT_TRUE(WaitForHands());

    PickableObject& book = Take(Item::Book);
    AimAt(prisoner);
    ASSERT_TRUE(Press(CommandType::Give));
    // Takes the wish back between the press and the handover. The gift then falls to the floor,
    // and the hands must not be left holding it or stay blocked.
    prisoner.interactor->ResetInteractionData();
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(heard.back(), "dropped");
    EXPECT_EQ(book.CurrentState(), Leaved);
    EXPECT_TRUE(Hands().CanPickUp());
}

TEST_F(HandsTest, TheCommandsFollowAWishThatChangesWhileHeIsAimedAtAndAnEarlierGiveDoesNothing) {
    Prisoner& prisoner = BringPrisoner();
    PickableObject& book = Take(Item::Book);
    AimAt(prisoner);
    EXPECT_THAT(Offered(), testing::Not(testing::Contains(CommandType::Give)));
    Expect(prisoner, ExpectedObject::Book);
    EXPECT_THAT(Offered(), testing::Contains(CommandType::Give)) << "he asks for it under the crosshair";

    // Keeps commands made while he wished for a book. Their callbacks outlive the wish, so running
    // the old Give after he has changed his mind must leave the book in hand.
    const Commands earlier = prisoner.interactor->GetCommandsForInteractor(Hands());
    Expect(prisoner, ExpectedObject::Guitar);
    EXPECT_THAT(Offered(), testing::Not(testing::Contains(CommandType::Give)));
    for (const auto& command : earlier) {
        if (command->type == CommandType::Give) command->onExecute();
    }
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(Hands().PickedObject(), &book);
}

TEST_F(HandsTest, AReleasedPrisonerTakesAHatOnHisWayOutAndOneHeldOutAsHeLeavesFalls) {
    Prisoner& prisoner = BringPrisoner();
    // He stays in the scene after this and can still be aimed at and given things, until
    // DestroyPrisoner() below.
    Game().prisonersGenerator->RemovePrisoner(prisoner);
    Take(Item::ClothesOf("HatsCap"));
    AimAt(prisoner);
    ASSERT_TRUE(Press(CommandType::Give) && WaitForHands());
    EXPECT_EQ(heard.back(), "transferred");

    PickableObject& hat = Take(Item::ClothesOf("HatsCowboy"));
    AimAt(prisoner);
    // Does not wait, so that the receiver disappears while the hat is still on its way to him.
    Execute(CommandType::Give);
    Game().prisonersGenerator->DestroyPrisoner(prisoner);
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(hat.CurrentState(), Leaved);
    EXPECT_TRUE(Hands().CanPickUp());
}

TEST_F(HandsTest, ARefusalDoesNotCutATakeShort) {
    PickableObject& book = Offer(Item::Book);
    Execute(CommandType::Take);
    // Both the refusal and the key for the weapon come in the middle of the take, and neither may
    // replace it.
    Hands().handController->WrongAction();
    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(Hands().PickedObject(), &book);
}

TEST_F(HandsTest, WhatIsLetGoAgainstAWallStaysOnThisSideOfIt) {
    // Both keys let go of the book, R by throwing it and T by drawing the weapon.
    for (Key key : {Key::R, Key::T}) {
        Game().player->SetPosition(Spot);
        PickableObject& book = Take(Item::Book);
        SceneObject& wall = SceneObject::Create("Wall");
        // Put up only after the book is in hand. It is 0.1 m thick around 0.36 m, so its near face
        // is at 0.31 m, the limit checked below.
        wall.Add<BoxCollider>(Vec3(4, 8, 0.1f), Spot + Vec3(0, 0, 0.36f));
        Press(key);
        RunSeconds(1.5f);
        EXPECT_EQ(book.CurrentState(), Leaved);
        EXPECT_LT(book.Node().Position().z, Spot.z + 0.31f);
        wall.Destroy();
    }
}

TEST_F(HandsTest, ATrayIsFilledAtTheCounterAndSpillsWhenTheWeaponIsDrawn) {
    auto& tray = dynamic_cast<Tray&>(Take(Item::Tray));
    Hands().SetFoodTaskController(this);
    // Two and one make the three portions that are counted in the end.
    const FoodDataList order{Make<FoodData>(FoodType::Bakes, 2), Make<FoodData>(FoodType::Meat, 1)};
    Hands().SetTask(Make<FoodTaskData>(FoodTaskData{BringPrisoner(), order}));
    EXPECT_TRUE(Gui().hudView->foodsPanel->Node().IsActive());

    int taken = 0;
    for (const FoodTableFoodView* display : Scene::FindAll<FoodTableFoodView>()) {
        StandBefore(*display);
        // Takes from one display until it offers nothing more, then goes on to the next. The order
        // must not be reported complete before the last portion is taken.
        for (; !Offered().empty(); ++taken) {
            EXPECT_FALSE(isOrderComplete);
            ASSERT_TRUE(Press(CommandType::Take));
            // Nothing is on offer while the hands are busy with the portion just taken.
            EXPECT_THAT(Offered(), IsEmpty());
            ASSERT_TRUE(WaitForHands());
        }
    }
    EXPECT_EQ(taken, 3);
    EXPECT_TRUE(isOrderComplete);
    const PickableObject* food = tray.GetFirstObject();
    ASSERT_TRUE(food && food->Node().IsWithin(tray.Node()));

    Press(Key::T);
    // Checked right after the key, without a wait: the tray and the food on it are let go at once,
    // the food as an object of its own.
    EXPECT_TRUE(tray.CurrentState() == Leaved && food->CurrentState() == Leaved);
    EXPECT_FALSE(Gui().hudView->foodsPanel->Node().IsActive());
}

TEST_F(HandsTest, WhatIsHeldWhenTheWeaponIsDrawnLiesAheadAndIsTakenAgainFromWhereHeStands) {
    PickableObject& disc = Take(Item::FilmDisc);
    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    // Time for the disc to fall and come to rest before its place is measured.
    RunSeconds(2);
    ASSERT_TRUE(disc.Node().IsActive());
    EXPECT_EQ(disc.CurrentState(), Leaved);
    // A step ahead, in sight when he looks down at it, not under his own feet.
    const Vec3 feet = Game().player->Node().Position();
    // Leaves out the height, so that only the distance along the floor counts.
    const Vec3 ahead = Math::Flat(disc.Node().Position() - feet);
    EXPECT_GT(glm::length(ahead), 1.0f);
    EXPECT_GT(glm::dot(ahead, Math::Flat(Game().player->Node().Forward())), 0);

    Press(Key::T);
    ASSERT_TRUE(WaitForHands());
    AimAt(disc);
    // AimAt() must only have turned the view here. Had it moved the player, the take below would
    // not show that the disc is in reach from where he stood.
    EXPECT_EQ(glm::distance(Game().player->Node().Position(), feet), 0);
    ASSERT_TRUE(Press(CommandType::Take) && WaitForHands());
    EXPECT_EQ(Hands().PickedObject(), &disc);
}

TEST_F(HandsTest, TheLeverOpensAndClosesTheCellsWithSomethingInHand) {
    PickableObject& book = Take(Item::Book);
    auto& lever = *Scene::Find<MainGatesLever>();
    // Counts afresh at each call, so it gives the number of doors open at that moment.
    const auto openDoors = [&] { return std::ranges::count_if(lever.doors, &Door::IsOpen); };
    StandBefore(lever);
    ASSERT_TRUE(Press(CommandType::OpenCells));
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(openDoors(), 3) << "the other cells are not built";
    ASSERT_TRUE(Press(CommandType::CloseCells) && WaitForHands());
    EXPECT_FALSE(lever.IsOpened());
    Press(Key::R);
    ASSERT_TRUE(WaitForHands());
    EXPECT_EQ(book.CurrentState(), Leaved);
}

TEST_F(HandsTest, TheRightDiscPlaysItsPicturesOnTheTV) {
    DiscDevice& device = *Game().inventoryController->dvdPlayer;
    std::vector<DiscDeviceState> states;
    device.OnStateChanged += {this, [&](DiscDeviceState state) { states.push_back(state); }};
    device.Open();
    Take(Item::GameDisc);
    StandBefore(device);
    ASSERT_TRUE(RunUntil([&] { return device.State() == DiscDeviceState::Opened; }));
    // The tray of the device is open, but it has no use for the game disc in hand and offers no
    // command.
    EXPECT_THAT(Offered(), IsEmpty());
    Press(Key::R);

    Game().player->SetPosition(Spot);
    ASSERT_TRUE(WaitForHands());
    const auto& pictures = dynamic_cast<Disc&>(Take(Item::FilmDisc)).config->materials;
    StandBefore(device);
    ASSERT_TRUE(Press(CommandType::Disk));
    ASSERT_TRUE(RunUntil([&] { return device.State() == DiscDeviceState::Playing; }));
    // The first look comes 1 s into the playing and the others 3 s apart, so three pictures are
    // looked at after 1, 4 and 7 s, well away from the moments of change if switchInterval is 3 s.
    RunSeconds(1);
    for (const Material& picture : pictures) {
        EXPECT_EQ(device.tvObject->mesh->GetMaterial(), picture);
        RunSeconds(3);
    }
    EXPECT_EQ(device.tvObject->mesh->GetMaterial(), device.tvObject->offMaterial);
    // The exact list also shows that the wrong disc set off no change of state.
    EXPECT_THAT(states, ElementsAre(DiscDeviceState::Opened, DiscDeviceState::Playing, DiscDeviceState::Off));
    // The audience sits through a film or a game for more than a moment.
    for (const char* media : {"film", "game"}) {
        // At 3 s a picture, ten pictures are just enough.
        const float seconds =
            device.tvObject->switchInterval * static_cast<float>(Configs::Get<MediaConfig>(media).materials.size());
        EXPECT_GE(seconds, 30) << media;
    }
}

TEST_F(HandsTest, AGameThatComesOnDuringALongerFilmStartsFromItsFirstPicture) {
    TV& tv = *Game().inventoryController->dvdPlayer->tvObject;
    const MediaConfig& film = Configs::Get<MediaConfig>("film");
    const MediaConfig& game = Configs::Get<MediaConfig>("game");
    // Only a longer film can stand at a picture whose number the game does not have, which is the
    // case being tried.
    ASSERT_GT(film.materials.size(), game.materials.size());
    tv.PlayMedia(film, DiscType::Film);
    // Stops halfway through the last picture: with 12 of them at 3 s each, that is 3 * 11.5 = 34.5
    // s.
    RunSeconds(tv.switchInterval * (static_cast<float>(film.materials.size() - 1) + 0.5f));
    EXPECT_EQ(tv.mesh->GetMaterial(), film.materials.back());
    tv.PlayMedia(game, DiscType::Game);
    EXPECT_EQ(tv.mesh->GetMaterial(), game.materials.front());
    // Half a second past the first change. The interval has to count from the start of the game,
    // not from the film's last change.
    RunSeconds(tv.switchInterval + 0.5f);
    EXPECT_EQ(tv.mesh->GetMaterial(), game.materials[1]);
}

TEST_F(HandsTest, NoOrderOfButtonsLeavesTheHandsStuck) {
    // A fixed seed repeats the same moves on each run, so a failure can be played again from its
    // round number.
    RandomStream random(5);
    Prisoner& prisoner = BringPrisoner();
    auto& lever = *Scene::Find<MainGatesLever>();
    for (int round = 0; round < 12; ++round) {
        for (int move = 0; move < 25; ++move) {
            switch (random.Range(0, 8)) {
                case 0: Press(Key::E); break;
                case 1: Press(Key::R); break;
                case 2: Press(Key::T); break;
                // An odd move brings a towel and an even one a tray.
                case 3: Offer(move % 2 ? Item::Towel : Item::Tray); break;
                case 4: Hands().InteractWithObject(lever); break;
                case 5:
                    Expect(prisoner, ExpectedObject::Towel);
                    // Aims at him only out of combat, while his wish changes either way.
                    if (!Combat().IsCombatActive()) AimAt(prisoner);
                    break;
                default:
                    // Runs the last command on offer, if there is one, but leaves out talking.
                    if (Count(Offered()) > 0 && Offered().back() != CommandType::Talk) Execute(Offered().back());
            }
            // An irregular pause, down to none at all, so that the next move may fall anywhere in
            // the one before.
            RunFrames(random.Range(0, 20));
        }
        ASSERT_TRUE(WaitForHands()) << "round " << round;
        // Empties the hands by whichever key fits: T puts the weapon away, R throws what is held.
        Press(Combat().IsCombatActive() ? Key::T : Key::R);
        ASSERT_TRUE(WaitForHands());
        for (PickableObject* object : Scene::FindAll<PickableObject>()) {
            // Nothing may still hang on the player after that, as an object lost in his hands
            // would.
            ASSERT_FALSE(object->Node().IsWithin(Game().player->Node())) << "round " << round;
            // Clears the place around Spot, so that the book offered next is the only thing there
            // to take.
            if (glm::distance(object->Node().Position(), Spot) < 2) object->Node().SetActive(false);
        }
        // Shows that the hands can still take something. The book goes after 0.1 s, within the 0.2
        // s run below, and so does not reach the next round.
        Offer(Item::Book).Node().DestroyAfter(0.1f);
        ASSERT_THAT(Offered(), ElementsAre(CommandType::Take)) << "round " << round;
        RunSeconds(0.2f);
    }
}

} // namespace
