/*
 * Buys buildings in a running game and checks what the purchase leaves behind: money, pins, doors,
 * inventory, materials and the player's place. Several tests then restart the game and expect the
 * restored prison to match the bought one, so the state travels through the saved data and not
 * through objects kept from before. Pointers and references into the world are therefore fetched
 * anew after a restart. The other tests measure the layout itself: where pins, cameras and yard
 * sites stand, and how large a pin looks on the screen.
 */
#include "characters/prisoner/Prisoner.h"
#include "content/prison/FloorPlan.h"
#include "foundation/GameLayers.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/DataProvider.h"
#include "foundation/interaction/InteractionData.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/world/WorldTest.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUIHUDView.h"
#include "world/cells/Cell.h"
#include "world/construction/BuildPin.h"
#include "world/construction/Building.h"
#include "world/construction/BuildingsController.h"
#include "world/doors/Locker.h"
#include "world/facilities/Facility.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"

namespace {

class ConstructionTest : public WorldTest {
protected:
    DataProvider& Data() { return *Game().dataProvider; }
    PrisonController& Prison() { return *Game().prisonController; }

    // Replaces the balance rather than adding to it, so the purchase leaves exactly zero, which
    // later checks rely on. The money and the ready flag must be set before Buy. Callers that
    // cannot go on without the building wrap the call in ASSERT_NO_FATAL_FAILURE, because a fatal
    // failure in a helper ends only the helper.
    void BuyWithExactMoney(const std::string& id) {
        Data().SetMoney(PinOf(id).BuildingConfig()->price);
        Data().UpdateReadyToBuild(true);
        Buy(id);
    }

    // Gives the level that the cell door's locker names, or an empty string when its interaction
    // data is not of the locked kind. The id must belong to one of the prison's cells, as the
    // search result is dereferenced directly.
    std::string RequiredLevelOf(const std::string& cellId) {
        const Cell* cell =
            *std::ranges::find(Prison().AllCells(), cellId, [](Cell* each) { return each->Building().Config().id; });
        const auto locked =
            std::dynamic_pointer_cast<LockerInteractionData>(cell->cellDoor->Locker().GetInteractionData());
        return locked ? locked->requiredLevel : "";
    }
};

TEST_F(ConstructionTest, BoughtCourtIsPaidSuppliedOfferedAndRestored) {
    StartGame();
    const std::size_t needsBefore = Prison().YardRoomController().GetNeeds().size();
    ASSERT_NO_FATAL_FAILURE(BuyWithExactMoney("punching_bags"));
    // The same expectations run twice, first on the court just bought and then on the one restored
    // by the restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Data().GetMoneyCount(), 0);
        EXPECT_EQ(Camera::Current(), Game().playerCamera.Get());
        EXPECT_FALSE(PinOf("punching_bags").Node().IsActive());
        ASSERT_NE(Prison().PunchingBagsCourt(), nullptr);
        EXPECT_NE(Prison().PunchingBagsCourt()->GetBag(), nullptr);
        EXPECT_NE(Game().inventoryController->BoxingGloves(), nullptr);
        EXPECT_GT(Prison().YardRoomController().GetNeeds().size(), needsBefore);
        if (run == 0) RestartGame();
    }
}

// Bought by touch from under its pin, a thing is built where the player stands: he is shown again beside it.
TEST_F(ConstructionTest, ThePlayerIsShownBesideWhatWasBuiltWhereHeStood) {
    StartGame();
    const LayerMask solid = LayerMask::Of({GameLayers::Default, GameLayers::Door, GameLayers::Interactable});
    // True if something solid lies within the radius. Triggers are passed over, and so are the
    // player's own colliders, which would otherwise be found at his own feet.
    const auto isIn = [&](Vec3 point, float radius) {
        return std::ranges::any_of(Physics::OverlapSphere(point, radius, solid), [&](const Collider* collider) {
            return !collider->IsTrigger() && !collider->Node().IsWithin(Game().player->Node());
        });
    };
    for (const char* id : {"bookshelf", "punching_bags"}) {
        const Vec3 under = Math::Flat(PinOf(id).Node().Position());
        PutPlayerAt(under, 0);
        Data().SetMoney(PinOf(id).BuildingConfig()->price);
        Data().UpdateReadyToBuild(true);
        ASSERT_NO_FATAL_FAILURE(Use(PinOf(id)));
        ASSERT_TRUE(Tap(Game().guiController->BuildingInfoPopover().yesButton->Node()));
        // He has to be seen hidden first: without this wait the next one would succeed at once,
        // while he is still active from before the purchase.
        ASSERT_TRUE(RunUntil([&] { return !Game().player->Node().IsActive(); }));
        // As soon as he is back, while the screen clears.
        ASSERT_TRUE(RunUntil([&] { return Game().player->Node().IsActive(); }, 20));
        const Vec3 feet = Game().player->Node().Position();
        EXPECT_FALSE(isIn(Camera::Main()->Node().Position(), 0.1f)) << id;
        // The ball is centred 0.9 m above his feet, so it covers heights from 0.65 to 1.15 m and
        // does not touch the floor he stands on.
        EXPECT_FALSE(isIn(feet + Vec3(0, 0.9f, 0), 0.25f)) << id;
        // Moving him clear of the building is allowed, but by less than 3 m and at nearly the same
        // height.
        EXPECT_LT(glm::distance(Math::Flat(feet), under), 3.0f) << id;
        EXPECT_NEAR(feet.y, under.y, 0.25f) << id;
    }
}

// The camera that shows a new building stands in nothing of the finished prison.
TEST_F(ConstructionTest, TheCameraThatShowsANewBuildingStandsInNothing) {
    StartGameAtLevel(5);
    const LayerMask solid = LayerMask::Of({GameLayers::Default, GameLayers::Door, GameLayers::Interactable});
    const std::vector<Building*> buildings = Scene::FindAll<Building>();
    // A scene with few buildings would let the loop pass without proving much.
    ASSERT_GT(Count(buildings), 20);
    for (const Building* building : buildings) {
        const Vec3 eye = building->CameraTransform().Position();
        for (const Collider* collider : Physics::OverlapSphere(eye, 0.1f, solid)) {
            EXPECT_TRUE(collider->IsTrigger()) << building->Config().id << " in " << collider->Node().Path();
        }
    }
}

TEST_F(ConstructionTest, NewLevelsPinsOfferNothingThatCannotBePaid) {
    StartGame();
    EXPECT_EQ(RequiredLevelOf("cell_4"), "");
    // The locker's text is one ahead of the stored level: it asks for "2" here and is unlocked
    // below when GetPrisonLevel() is 1.
    EXPECT_EQ(RequiredLevelOf("cell_5"), "2");
    // The list is taken once, before the first purchase, so the loop stays with the first level's
    // buildings although the level has risen by its end.
    for (const BuildingConfig* building : Data().GetCurrentPrisonLevelData().buildings) {
        ASSERT_NO_FATAL_FAILURE(BuyWithExactMoney(building->id));
    }
    ASSERT_EQ(Data().GetPrisonLevel(), 1);
    EXPECT_EQ(RequiredLevelOf("cell_5"), "");
    EXPECT_NE(Prison().GetCell("cell_4"), nullptr);
    // Reaching the level unlocks the door, but the cell itself is still to be bought, so the
    // lookup gives null.
    EXPECT_EQ(Prison().GetCell("cell_5"), nullptr);
    for (BuildPin* pin : Game().buildingsController->Pins()) {
        EXPECT_TRUE(pin->Node().IsActive());
        // Each purchase used up its exact price, so the balance is zero and the new pins are
        // visible without being on offer.
        EXPECT_FALSE(Offers(*pin)) << pin->BuildingConfig()->id;
    }
}

TEST_F(ConstructionTest, FinishedPrisonIsRestoredWithEveryDoorUnlockedAndNoPins) {
    StartGameAtLevel(5);
    EXPECT_EQ(Prison().ActiveCells().size(), Prison().AllCells().size());
    for (const Door* door : Scene::FindAll<Door>()) EXPECT_TRUE(door->IsUnlocked()) << door->Node().Name();
    for (const BuildPin* pin : Game().buildingsController->Pins()) EXPECT_FALSE(pin->Node().IsActive());
    const InventoryController& inventory = *Game().inventoryController;
    // Each of these getters must give something, since the finished prison includes the buildings
    // that supply them.
    EXPECT_TRUE(inventory.Ball() && inventory.BoxingGloves() && inventory.TelephoneCard() && inventory.DartBox());
    EXPECT_TRUE(inventory.BandagesShelf().Node().IsActive());
}

TEST_F(ConstructionTest, SaveThatNamesAnUnknownRoomStartsInTheCellsRoom) {
    StartGame();
    EXPECT_THROW(Prison().GetPrisonRoomByID("Attic"), std::out_of_range);
    // This lookup is the narrower one: the security room exists, but its id is refused as a room
    // for prisoners.
    EXPECT_THROW(Prison().GetPrisonerRoomByID(Prison().SecurityRoomController().RoomId()), std::out_of_range);
    const int id = Game().prisonersGenerator->Prisoners().front()->ID();
    // Both the player's room and that of one prisoner are saved under the unknown name, so the
    // restart has to replace each of them.
    Data().UpdateProgress("Attic", {{id, "Attic", "idle"}});

    RestartGame();
    const PrisonRoom* cellsRoom = &Prison().CellRoomController();
    EXPECT_EQ(Game().playerMovementTracker->CurrentRoom(), cellsRoom);
    // Asserted before front() is used below, which needs a prisoner to be there.
    ASSERT_EQ(Count(Game().prisonersGenerator->Prisoners()), Data().StartPrisonersCount());
    EXPECT_EQ(Game().prisonersGenerator->Prisoners().front()->MovementTracker().CurrentRoom(), cellsRoom);
}

TEST_F(ConstructionTest, LockerOffersItsCommandAgainAfterAPressThatMovedNothing) {
    StartGame();
    Door& door = Prison().CellRoomController().Door();
    door.Open();
    // Lets the opening finish, so that the press below is a request to close.
    RunSeconds(1);
    Use(door.Locker());
    // The hold is set after the press but before the door closes, so the press ends without moving
    // it. Once the hands are free and the hold is lifted, the locker must offer its command again
    // instead of waiting for a movement that never came.
    door.SetKeepOpen(true);
    ASSERT_TRUE(RunUntil([&] { return Game().objectsInteractor->CanUseHands(); }));
    door.SetKeepOpen(false);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(Offers(door.Locker()));
}

TEST_F(ConstructionTest, TheBoughtWorkshopLooksAsItDoesAfterARestart) {
    StartGameAtLevel(1);
    // Collects the materials in a fixed order, metal parts and then wall parts, so two results can
    // be compared element by element. The workshop is looked up on each call because the restart
    // replaces it.
    const auto looks = [&] {
        std::vector<Material> materials;
        const WorkShopController& workshop = Prison().WorkShopController();
        for (const auto* renderers : {&workshop.metalPartsRenderers, &workshop.wallPartsRenderers}) {
            for (const MeshRenderer* renderer : *renderers) materials.push_back(renderer->GetMaterial());
        }
        return materials;
    };
    const std::vector<Material> unbuilt = looks();
    BuyWithExactMoney("workshop");
    const std::vector<Material> bought = looks();
    // Shows that buying changes the look at all; otherwise the comparison after the restart would
    // hold for a workshop that never changed.
    EXPECT_NE(bought, unbuilt);
    RestartGame();
    EXPECT_EQ(looks(), bought);
}

/// The ground that a yard facility takes, from the mat under it.
Bounds FootprintOf(const Facility& facility) {
    const SceneObject& view = *facility.viewObject;
    const Bounds local = view.Get<MeshRenderer>().GetMesh().LocalBounds();
    // Both ends start from a real corner, so the box grows from the mat and not from the world's
    // origin.
    Bounds world{view.TransformPoint(local.min), view.TransformPoint(local.min)};
    // All four ground corners are needed because the view may be turned: a 2 by 2 m mat turned by
    // 45 degrees takes a box about 2.83 m wide, which two opposite corners alone would not give.
    // The height of the mixed corners is of no matter, as the callers compare x and z.
    for (const Vec3& corner :
         {local.min, local.max, Vec3(local.min.x, 0, local.max.z), Vec3(local.max.x, 0, local.min.z)}) {
        const Vec3 point = view.TransformPoint(corner);
        world.min = glm::min(world.min, point);
        world.max = glm::max(world.max, point);
    }
    return world;
}

bool IsOn(const Bounds& ground, Vec3 point) {
    // Height is ignored, and a point exactly on the border counts as outside.
    return point.x > ground.min.x && point.x < ground.max.x && point.z > ground.min.z && point.z < ground.max.z;
}

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

/// Within the middle half of it, each way.
bool IsInTheMiddleOf(const Bounds& ground, Vec3 point) {
    // A quarter of the size to either side of the centre makes the middle half: on ground 4 m wide
    // the point may be 1 m off.
    const Vec3 offset = glm::abs(point - ground.Center()), quarter = ground.Size() / 4.0f;
    return offset.x <= quarter.x && offset.z <= quarter.z;
}

TEST_F(ConstructionTest, EveryPinStandsOnItsOwnSiteAndOnNoOther) {
    StartGame();
    const auto& buildings = Game().buildingsController->buildings;
    for (const Building* building : buildings) {
        const Vec3 pin = building->BuildTokenTransform().Position();
        const std::string& id = building->Config().id;
        // Buildings without a facility have no site of their own to be centred on, but their pins
        // must still keep off the sites of others.
        if (const Facility* own = building->Node().Find<Facility>()) {
            EXPECT_TRUE(IsInTheMiddleOf(FootprintOf(*own), pin)) << id;
            // The statue, 1.4 m across, does not hide it from whoever comes out into the yard.
            const Vec2 door = Ground(Content::FloorPlan::Yard.entrance.position), far = Ground(pin);
            const Vec2 statue = Ground(Content::FloorPlan::StatuePlace);
            // Finds the point on the line from door to pin that is nearest to the statue, as a
            // share of the way. With the door at (0, 0), the pin at (10, 0) and the statue at (4,
            // 3), the share is 0.4, the point (4, 0) and the distance 3. The clamp keeps the point
            // between door and pin, so a statue beyond either end is measured from that end.
            const float along =
                glm::clamp(glm::dot(statue - door, far - door) / glm::dot(far - door, far - door), 0.0f, 1.0f);
            // The statue's radius is 0.7 m, so 0.9 leaves 0.2 m of clear view beside it.
            EXPECT_GT(glm::distance(door + (far - door) * along, statue), 0.9f) << id << " behind the statue";
        }
        for (const Building* other : buildings) {
            const Facility* facility = other->Node().Find<Facility>();
            if (other != building && facility) {
                EXPECT_FALSE(IsOn(FootprintOf(*facility), pin)) << id << " on " << other->Config().id;
            }
        }
        EXPECT_GT(glm::length(Math::Flat(pin - Content::FloorPlan::StatuePlace)), 2.4f) << id << " on the plaza";
    }
    for (const BuildPin* pin : Game().buildingsController->Pins()) {
        // Matched by the address of the config, so each pin must share its config object with a
        // building in the list.
        const Building& building = **std::ranges::find(buildings, pin->BuildingConfig(), &Building::config);
        EXPECT_LT(glm::distance(pin->Node().Position(), building.BuildTokenTransform().Position()), 1e-3f);
    }
}

TEST_F(ConstructionTest, AimedPinOffersBuildAsSoonAsItIsAffordableAndShowsThePriceUntilThen) {
    StartGame();
    BuildPin& pin = PinOf("punching_bags");
    Data().SetMoney(0);
    FirstPersonController& player = *Game().player;
    const Vec3 target = pin.Node().Position();
    player.SetPosition(Math::Flat(target) + Vec3(0, 0, 2.5f));
    player.SetYaw(180);
    // The pitch is worked out from where the player stands, so it has to follow the move.
    player.SetPitch(player.PitchTowards(target));
    RunFrames(3);
    ASSERT_EQ(Game().objectsInteractor->CurrentObject(), &pin);
    const GUICommandPanel& commands = *Game().guiController->hudView->commandPanel;
    // A pin that cannot be paid is still the aimed object, but the panel stays empty and the title
    // carries the price instead.
    EXPECT_TRUE(commands.ShownViews().empty());
    EXPECT_NE(pin.Title().Resolve().find(std::to_string(pin.BuildingConfig()->price)), std::string::npos);

    Data().SetMoney(pin.BuildingConfig()->price);
    RunFrames(2);
    EXPECT_EQ(commands.ShownViews().size(), 1u);
    // Once the money suffices, the title is the bare label again.
    EXPECT_EQ(pin.Title().Resolve(), pin.BuildingConfig()->Label().Resolve());

    // Walking into the pin, the player stops short of it.
    Input::Inject::KeyDown(Key::F2);
    Input::Inject::KeyUp(Key::F2);
    player.SetPitch(0);
    Input::Inject::KeyDown(Key::W);
    RunSeconds(2);
    Input::Inject::KeyUp(Key::W);
    // He started 2.5 m away and walked for two seconds, so ending farther than 0.7 m off means
    // that something held him back.
    EXPECT_GT(glm::length(Math::Flat(player.Node().Position() - target)), 0.7f);
}

// Like a marker, a pin keeps to a most size on the screen close up: far off it is drawn at its full size.
TEST_F(ConstructionTest, APinKeepsToAMostSizeOnTheScreenUpClose) {
    StartGame();
    BuildPin& pin = PinOf("punching_bags");
    FirstPersonController& player = *Game().player;
    const Camera& camera = *Camera::Main();
    // The share of the screen's height that the pin takes, measured between the top and bottom of
    // its drawn bounds, both projected at their middle.
    const auto share = [&] {
        // Starts inside out, so the first point included sets both ends.
        Bounds drawn{Vec3(1e9f), Vec3(-1e9f)};
        for (const MeshRenderer* mesh : pin.view->FindAllInChildren<MeshRenderer>()) {
            drawn.Include(mesh->WorldBounds().min);
            drawn.Include(mesh->WorldBounds().max);
        }
        const Vec3 middle = drawn.Center();
        const float low = camera.WorldToScreenPoint({middle.x, drawn.min.y, middle.z}).y;
        const float high = camera.WorldToScreenPoint({middle.x, drawn.max.y, middle.z}).y;
        return (high - low) / static_cast<float>(Screen::Height());
    };
    const Vec3 target = pin.view->Position();
    struct Case {
        float distance;
        bool isFullSize;
    };
    float fullSizeShare = 0;
    // The case at 8 m must come first, because the one at 4 m is compared with the share it
    // stores.
    for (const Case& c : {Case{8, true}, Case{4, true}, Case{1.6f, false}, Case{0.9f, false}}) {
        player.SetPosition(Math::Flat(target) + Vec3(0, 0, c.distance));
        player.SetYaw(180);
        RunFrames(2);
        player.SetPitch(player.PitchTowards(target));
        // Frames run again after the pitch changes, so that the measurement is taken with the pin
        // in view and its scale up to date.
        RunFrames(2);
        const float drawnShare = share();
        EXPECT_LE(drawnShare, pin.maxScreenShare * 1.05f) << c.distance;
        // Compared exactly: at full size the view is not scaled at all.
        EXPECT_EQ(pin.view->LocalScale().x == 1, c.isFullSize) << c.distance;
        if (c.distance == 8) fullSizeShare = drawnShare;
        if (c.distance == 4) {
            // At half the distance an unscaled pin looks twice as large: a share of 0.05 at 8 m
            // should be 0.10 at 4 m, give or take 0.01.
            EXPECT_NEAR(drawnShare, fullSizeShare * 2, fullSizeShare * 0.2f);
        }
        if (!c.isFullSize) {
            EXPECT_GT(drawnShare, pin.maxScreenShare * 0.8f) << c.distance << ": it shrank too far";
        }
    }
}

} // namespace
