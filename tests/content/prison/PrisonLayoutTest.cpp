/*
 * Builds the complete prison in a test scene and asks the navigation mesh, the physics rays, the
 * room volumes and the render statistics whether people can live in it. The fixture lays out the
 * prison with its buildings unbuilt; a test then builds them and opens doors as it needs, because
 * both change what can be walked and seen. Walking is judged by complete paths, aiming by a ray
 * from eye height to the target. The checks of the locks add a crowd that exists as positions
 * alone: they compare what the player reaches in an empty prison with what he reaches while people
 * wait.
 */
#include "content/items/Items.h"
#include "content/prison/Prison.h"
#include "content/sounds/Sounds.h"
#include "foundation/GameLayers.h"
#include "foundation/components/DoorContainer.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/tracking/MovementTracker.h"
#include "foundation/tracking/MovingDetector.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/OcclusionPortal.h"
#include "player/devices/Pulpit.h"
#include "player/interaction/IInteractableObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Snapshot.h"
#include "world/cells/Cell.h"
#include "world/chat/PartyCircle.h"
#include "world/construction/Building.h"
#include "world/construction/BuildingsController.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"
#include "world/doors/Locker.h"
#include "world/facilities/BarbellsCourt.h"
#include "world/facilities/BasketballCourt.h"
#include "world/facilities/DartsObject.h"
#include "world/facilities/HorizontalBarCourt.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/facilities/Telephones.h"
#include "world/furniture/ShowerCabin.h"
#include "world/furniture/ShowerClothesShelf.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/Table.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/places/StandingPoint.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/ExitCorridor.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"
#include "world/wardrobe/WardrobeObject.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryMaterialsStack.h"

namespace {

using namespace Content;

// Added to a place on the floor wherever a ray is cast or a view is drawn, so all the tests look
// from the same height.
constexpr float EyeHeight = 1.6f;
// The length of an aiming ray, measured from the eye and not from the feet. From 2.4 m away a
// target on the floor is sqrt(2.4² + 1.6²) = 2.88 m from the eye, so it is still within reach.
constexpr float AimReach = 3;

/// Building the prison reports every reference that is left unset, which fails any of these tests.
class PrisonLayoutTest : public EngineTest {
protected:
    // GoogleTest constructs the fixture anew for each test, so doors opened or buildings built in
    // one test do not carry over. The doors are initialised after the scene is complete, and
    // nothing is built or opened here: a test that needs that asks for it.
    PrisonLayoutTest() {
        Scene::Build([&] {
            GameLayers::SetUpMatrix();
            BuildSoundSystem();
            DefineItemTemplates();
            prison = BuildPrison();
        });
        prison.doors->Init();
    }

    // Inactive objects are included, so a test that asks before BuildEverything also gets what is
    // still switched off.
    template <class T>
    std::vector<T*> All() const {
        return prison.root->FindAllInChildren<T>(Search::IncludeInactive);
    }

    // Call this before OpenEveryDoor: the doors of a building that is not there yet do not open,
    // which is why the test of the pins opens the doors a second time after building.
    void BuildEverything() {
        for (Building* building : All<Building>())
            building->Node().Get<IPurchasablePrisonObjectHandler>().SetAsBuilt(true, false);
    }

    // Opens the doors directly, without asking whether a hand could unlock them. The simulated
    // time lets them finish moving before a test asks for a path or a ray.
    void OpenEveryDoor() {
        for (Door* door : prison.doors->doors) door->Open();
        RunSeconds(1.5f);
    }

    // Demands a complete path; one that ends short of `to` counts as no way.
    bool CanWalk(Vec3 from, Vec3 to) const {
        return NavMesh::CalculatePath(from, to).status == NavPathStatus::Complete;
    }
    Vec3 Start() const { return prison.cellsRoom->playerStartPoint->Position(); }

    // Probes with a tiny sphere 1 m above the point, so a spot on the floor is not lost at the
    // bottom edge of a volume. A room with several volumes there is listed once, overlapping rooms
    // are all listed, and the result is empty outside of them.
    std::vector<PrisonRoom*> RoomsAt(Vec3 point) const {
        std::vector<PrisonRoom*> rooms;
        for (Collider* box : Physics::OverlapSphere(point + Math::Up, 0.01f, LayerMask::Of({GameLayers::RoomVolume}))) {
            auto* volume = box->Node().Find<MovingDetectorCollider>();
            if (volume && !Contains(rooms, volume->room.Get())) rooms.push_back(volume->room);
        }
        return rooms;
    }

    /// The room in whose part of the tree `object` is. Rooms without a controller count as their neighbour.
    PrisonRoom* OwnerOf(const SceneObject& object) const {
        PrisonRoom* room = object.FindInParents<PrisonRoom>();
        return room ? room : prison.cellsRoom;
    }

    /// Everything that somebody walks to.
    std::vector<SceneObject*> WalkedSpots() const {
        // The list keeps null entries, so that a reference left unset inside one of these lists
        // fails the test that walks through them instead of being passed over.
        std::vector<SceneObject*> spots;
        const auto add = [&](const std::vector<SceneObject*>& more) {
            spots.insert(spots.end(), more.begin(), more.end());
        };
        for (auto* point : All<StandingPoint>()) add({&point->Node()});
        for (auto* context : All<PrisonerIdleStateContext>()) add(context->benchesSeats);
        for (auto* area : All<PrisonersCollectionArea>()) add(area->waitingPoints);
        for (auto* queue : All<QueueController>()) add(queue->queuePositions);
        for (auto* cell : All<Cell>()) {
            add(cell->freeTransform);
            add(cell->prisonerTransform);
            add({cell->toiletTargetTransform, &cell->Node()});
        }
        for (auto* room : All<PrisonRoom>()) {
            // A room may do without a start point, so here a null is left out rather than
            // reported.
            if (room->playerStartPoint) add({room->playerStartPoint});
        }
        for (auto* court : All<HorizontalBarCourt>()) {
            add(court->horizontalBars);
            add(court->bars);
        }
        for (auto* barbell : All<Barbell>()) add({barbell->prisonerTransform});
        for (auto* bag : All<PunchingBag>()) add({bag->attackPoint});
        for (auto* phone : All<Phone>()) add({phone->prisonerTransform});
        for (auto* court : All<BasketballCourt>()) add({court->throwPoint});
        for (auto* darts : All<DartsObject>()) add({darts->prisonerTransform});
        for (auto* table : All<Table>()) add(table->seats);
        for (auto* window : All<KitchenWindow>()) add({window->prisonerTransform, window->cookTransform});
        for (auto* wardrobe : All<WardrobeObject>()) add({wardrobe->prisonerTransform});
        for (auto* machine : All<FactoryMachine>()) add({machine->prisonerTransform});
        for (auto* stack : All<FactoryMaterialsStack>()) add(stack->prisonerTransforms);
        for (auto* shelf : All<ShowerClothesShelf>()) add({shelf->prisonerTransform});
        for (auto* cabin : All<ShowerCabin>()) add({&cabin->Node()});
        add(prison.shower->washbasins);
        add({prison.shower->prisonerTransform});
        add(prison.media->seats);
        return spots;
    }

    /// Whether the player can stand somewhere from which the aim reaches `isHit` on its way to `target`.
    bool CanAimAt(Vec3 target, const std::function<bool(const std::optional<RaycastHit>&, float)>& isHit) const {
        // Tries three rings of twelve bearings, 36 places at most, and stops at the first that
        // will do.
        for (float distance : {1.0f, 1.7f, 2.4f}) {
            for (int bearing = 0; bearing < 360; bearing += 30) {
                const Vec3 wanted = Math::Flat(target) + Math::Euler(0, bearing, 0) * Math::Forward * distance;
                // The small tolerance drops a place that is off the mesh; a larger one would move
                // it and so change the distance and bearing being tried.
                const std::optional<Vec3> feet = NavMesh::SamplePosition(wanted, 0.1f);
                if (!feet) continue;
                const Vec3 eye = *feet + Math::Up * EyeHeight;
                const auto hit =
                    Physics::Raycast({eye, glm::normalize(target - eye)}, AimReach, ~GameLayers::IgnoredByAim);
                // `isHit` gets the first thing on the ray, or nothing if the ray ends freely, and
                // the distance from eye to target. The path is asked for last, so it is calculated
                // just for places where the aim is already right.
                if (isHit(hit, glm::distance(eye, target)) && CanWalk(Start(), *feet)) return true;
            }
        }
        return false;
    }

    PrisonParts prison;
};

TEST_F(PrisonLayoutTest, EverySpotIsInItsOwnRoomAndCanBeWalkedTo) {
    BuildEverything();
    OpenEveryDoor();
    for (const SceneObject* spot : WalkedSpots()) {
        ASSERT_NE(spot, nullptr);
        const Vec3 position = spot->Position();
        // The whole list is compared, so a spot fails in no room, in the wrong room, and also
        // where the volumes of two rooms overlap.
        EXPECT_EQ(RoomsAt(position), std::vector{OwnerOf(*spot)}) << spot->Path();
        // A complete path is not enough: the spot itself must also lie within 25 cm of the mesh.
        EXPECT_TRUE(NavMesh::SamplePosition(position, 0.25f) && CanWalk(Start(), position)) << spot->Path();
    }
    for (const PartyCircle* circle : All<PartyCircle>()) {
        const float radius =
            circle->circleType == CircleType::Large ? circle->largeCircleRadius : circle->smallCircleRadius;
        // Checks twelve places on the circle where people would stand, not its centre, each with
        // mesh within 10 cm.
        for (int bearing = 0; bearing < 360; bearing += 30) {
            const Vec3 place = circle->Node().Position() + Math::Euler(0, bearing, 0) * Math::Forward * radius;
            EXPECT_TRUE(NavMesh::SamplePosition(place, 0.1f)) << circle->Node().Path();
        }
    }
}

TEST_F(PrisonLayoutTest, ClosedDoorsCutEveryRoomAndCellOffAndOpenOnesJoinThemAll) {
    BuildEverything();
    // The numbers in a failure message are indices into this list: 0 is the yard, then come the
    // walled rooms in their order, then the cells.
    std::vector<Vec3> places{{0, 0, -2}};
    const auto addBehind = [&](const FloorPlan::Doorway& doorway) {
        // A doorway's yaw points inwards, so one step forward from it lies 1 m behind the door.
        places.push_back(doorway.position + Math::Euler(0, doorway.yaw, 0) * Math::Forward);
    };
    for (const FloorPlan::Room* room : FloorPlan::WalledRooms) addBehind(room->entrance);
    for (int cell = 1; cell <= FloorPlan::CellCount; ++cell) addBehind(FloorPlan::CellFront(cell));

    // The shut state has to come first: the doors start shut, and nothing in this test closes them
    // again.
    for (const bool isOpen : {false, true}) {
        if (isOpen) OpenEveryDoor();
        for (std::size_t from = 0; from < places.size(); ++from) {
            // Takes each pair once and leaves out a place paired with itself, which could be
            // walked to even with all doors shut.
            for (std::size_t to = 0; to < from; ++to)
                EXPECT_EQ(CanWalk(places[from], places[to]), isOpen) << from << " to " << to;
        }
    }
}

TEST_F(PrisonLayoutTest, TheDoorInTheWayLeadsIntoEveryShutRoomThatHisHandsCanOpen) {
    BuildEverything();
    // The hall is where he starts; the other two are opened by the lessons and by the sign-out, not by a hand.
    const std::array notOpenedByHand{&FloorPlan::Hall, &FloorPlan::Rehabilitation, &FloorPlan::Exit};
    for (const FloorPlan::Room* room : FloorPlan::WalledRooms) {
        const FloorPlan::Doorway& doorway = room->entrance;
        const Vec3 inside = doorway.position + Math::Euler(0, doorway.yaw, 0) * Math::Forward;
        std::vector<Door*> opened;
        // Opens whatever door is named as being in the way and asks again, until none is named. A
        // room behind another room therefore takes more than one round.
        while (Door* door = DoorInTheWay::Find(Start(), inside)) {
            // If an open door were named again, the loop would go on opening it; this check and
            // the limit of three doors end it.
            ASSERT_FALSE(door->IsOpen()) << room->name;
            ASSERT_LT(opened.size(), 3U) << room->name << " is still shut off behind " << door->Node().Path();
            door->Open();
            RunSeconds(1.5f);
            opened.push_back(door);
        }
        const bool isOpenedByHand = !Contains(notOpenedByHand, room);
        // For the three rooms in the list no door may be named at all; for the others at least one
        // must be.
        EXPECT_EQ(opened.empty(), !isOpenedByHand) << room->name;
        // The hall can be walked to without opening anything. The other two rooms in the list must
        // stay cut off, and the remaining ones must now be open to him.
        EXPECT_EQ(CanWalk(Start(), inside), room == &FloorPlan::Hall || isOpenedByHand) << room->name;
        // Shuts them again so that the next room starts from the same state. A door left open
        // would hide that it is in the way of a room further in.
        for (Door* door : opened) door->Close();
        RunSeconds(1.5f);
    }
}

TEST_F(PrisonLayoutTest, EveryBuildingIsThereOnceAndItsPinAndAllThatIsAimableAreWithinReach) {
    for (const BuildingConfig* config : Configs::All<BuildingConfig>()) {
        const auto& buildings = prison.buildings->buildings;
        // A count of exactly one fails both for a config without a building and for one that is
        // used twice.
        EXPECT_EQ(std::ranges::count(buildings, config, &Building::config), 1) << config->id;
    }
    // Only the doors of what is there from the start open yet.
    OpenEveryDoor();
    for (const Building* building : All<Building>()) {
        // The ray may end on something up to 30 cm before the token's position, which leaves room
        // for the pin's own body. With the token 2 m from the eye, a hit at 1.8 m passes and one
        // at 1.5 m does not.
        const auto isClear = [](const auto& hit, float distance) { return !hit || hit->distance > distance - 0.3f; };
        EXPECT_TRUE(CanAimAt(building->buildTokenTransform->Position(), isClear)) << building->config->id;
    }

    BuildEverything();
    OpenEveryDoor();
    for (const Collider* collider : prison.root->FindAllInChildren<Collider>()) {
        if (collider->Node().Layer() != GameLayers::Interactable || !collider->Node().Find<IInteractableObject>())
            continue;
        // The first thing hit must be on the very same object; a hit on its parent or child counts
        // as something in the way.
        const auto isThis = [&](const auto& hit, float) { return hit && &hit->Node() == &collider->Node(); };
        EXPECT_TRUE(CanAimAt(collider->WorldCenter(), isThis)) << collider->Node().Path();
    }
}

TEST_F(PrisonLayoutTest, ThePulpitFacesTheClassAndNothingStandsInIt) {
    // Takes the first rehabilitation object, so there must be one, and below it needs at least one
    // seat for the mean.
    const auto& rehabilitation = *All<Rehabilitation::RehabilitationObject>().front();
    const SceneObject& pulpit = rehabilitation.Pulpit().Node();
    Vec3 seats{0};
    for (const SceneObject* seat : rehabilitation.seats) seats += seat->Position();
    seats /= static_cast<float>(rehabilitation.seats.size());
    // Compares directions on the floor plan. For an upright pulpit, 0.7 lets it be turned up to
    // about 45 degrees away from the middle of the seats.
    EXPECT_GT(glm::dot(Math::Flat(pulpit.Forward()), Math::Normalized(Math::Flat(seats - pulpit.Position()))), 0.7f);
    for (const SceneObject* seat : rehabilitation.seats) {
        // Only the sign matters: a pupil may look aside, but the pulpit must be in the half before
        // him.
        EXPECT_GT(glm::dot(seat->Forward(), pulpit.Position() - seat->Position()), 0) << "the pulpit is behind them";
    }
    const Bounds own = pulpit.Get<MeshRenderer>().WorldBounds();
    for (const MeshRenderer* other : pulpit.Parent()->FindAllInChildren<MeshRenderer>()) {
        const Bounds box = other->WorldBounds();
        // The floor and the rug are under it.
        if (other->Node().IsWithin(pulpit) || box.max.y < 0.1f) continue;
        // Compares boxes along the world's axes, with strict signs, so furniture that merely
        // touches the pulpit passes. A turned object has a box larger than itself and may be
        // reported although its mesh stays clear.
        const bool overlaps = box.min.x < own.max.x && box.max.x > own.min.x && box.min.z < own.max.z &&
                              box.max.z > own.min.z && box.min.y < own.max.y && box.max.y > own.min.y;
        EXPECT_FALSE(overlaps) << other->Node().Path();
    }
}

TEST_F(PrisonLayoutTest, ABodyStaysInTheCellsRoomAcrossItsAnnexesAndLeavesItAtADoor) {
    SceneObject& body = SceneObject::Create("Body");
    body.SetLayer(GameLayers::Character);
    body.Add<Rigidbody>(true);
    // The capsule's centre is at half its height, so the body's position is at its feet, like the
    // places it is sent to.
    body.Add<CapsuleCollider>(0.3f, 1.7f, Vec3(0, 0.85f, 0));
    const auto& tracker = body.Add<MovementTracker>();
    body.SetPosition({0, 0, -3});
    const auto roomAfterWalkingTo = [&](Vec3 place) {
        // Goes in steps of 25 cm with two frames after each, so that the tracker meets the volumes
        // on the way in order. From z = -3 to z = -2 that is four steps. MoveTowards ends exactly
        // on the place, which is what lets the comparison end the loop.
        do {
            body.SetPosition(Math::MoveTowards(body.Position(), place, 0.25f));
            RunFrames(2);
        } while (body.Position() != place);
        return tracker.CurrentRoom();
    };
    EXPECT_EQ(roomAfterWalkingTo({0, 0, -2}), prison.yard);
    for (Vec3 place :
         {Vec3(0, 0, 1.5f), Vec3(-8, 0, 1.5f), Vec3(-2.5f, 0, 2), Vec3(-2.5f, 0, 28), Vec3(-2.5f, 0, 21.5f)}) {
        EXPECT_EQ(roomAfterWalkingTo(place), prison.cellsRoom);
    }
    // Crosses the line between the shower and the cells room in both directions: a tracker that
    // kept the room entered last, or the first, would fail one of the two.
    EXPECT_EQ(roomAfterWalkingTo({-6, 0, 21.5f}), prison.shower);
    EXPECT_EQ(roomAfterWalkingTo({-4, 0, 21.5f}), prison.cellsRoom);
}

/// Where somebody stands and waits for his turn, with each such place taken.
class WaitingPlaces {
public:
    static constexpr float BodyRadius = 0.3f, BodyHeight = 1.8f;
    /// With room to spare: no one walks a gap as wide as he is.
    static constexpr float PlayerRadius = 0.4f;

    // Without bodies everything has room and is in sight, which gives the empty prison that
    // BoxedInOrBlinded compares with.
    WaitingPlaces() = default;
    // Copies positions once, so it has to be made after the spots are in their final places.
    explicit WaitingPlaces(const SceneObject& root) {
        const auto add = [&](const std::vector<SceneObject*>& spots) {
            for (const SceneObject* spot : spots) bodies.push_back(spot->Position());
        };
        for (auto* point : root.FindAllInChildren<StandingPoint>(Search::IncludeInactive)) add({&point->Node()});
        for (auto* area : root.FindAllInChildren<PrisonersCollectionArea>(Search::IncludeInactive))
            add(area->waitingPoints);
        for (auto* queue : root.FindAllInChildren<QueueController>(Search::IncludeInactive)) add(queue->queuePositions);
    }

    // Two circles on the floor must not overlap: with PlayerRadius a body has to be at least 0.4 +
    // 0.3 = 0.7 m away. Bodies 1 m or more higher or lower do not count.
    bool HasRoomFor(Vec3 feet, float radius) const {
        return std::ranges::none_of(bodies, [&](Vec3 body) {
            return glm::length(Math::Flat(body - feet)) < radius + BodyRadius && std::abs(body.y - feet.y) < 1;
        });
    }

    /// Whether the sight from `eye` to `point` passes by every body's head and shoulders.
    bool IsInSight(Vec3 eye, Vec3 point) const {
        const float length = glm::distance(eye, point);
        // Samples the line every 4 cm and sees a body as a cylinder of BodyRadius; parts of the
        // line at BodyHeight or above pass over the heads. Each sample is put down to y = 0 for
        // the test, which fits waiting places on a floor near that height.
        for (float along = 0; along < length; along += 0.04f) {
            const Vec3 place = glm::mix(eye, point, along / length);
            if (place.y < BodyHeight && !HasRoomFor(place - Math::Up * place.y, 0)) return false;
        }
        return true;
    }

    std::vector<Vec3> bodies;
};

// Measured over the floor. Beyond this distance from a lock, being boxed in or having the aim
// taken is not held against the layout, unless a caller asks for a longer reach.
constexpr float NearLock = 2.5f;

/// Whether the player's body fits there, clear of what is solid but not baked into the mesh, such as a lever's box.
bool FitsIn(Vec3 feet) {
    const LayerMask solids = LayerMask::Of({GameLayers::Default, GameLayers::Door, GameLayers::Interactable});
    // The two spheres cover heights from 0.62 to 1.18 m and from 1.17 to 1.73 m, so lower things
    // do not stop him here. Triggers are passed over, since they do not stop a body.
    for (float height : {0.9f, 1.45f}) {
        for (const Collider* collider : Physics::OverlapSphere(feet + Math::Up * height, 0.28f, solids)) {
            if (!collider->IsTrigger()) return false;
        }
    }
    return true;
}

/// Round a lock, the places where the player has room to stand, from which he can walk to one where he sees the
/// lock and aims at it.
std::vector<std::optional<Vec3>> PlacesToReachTheLockFrom(const Locker& locker, const WaitingPlaces& places) {
    constexpr float Cell = 0.15f, Around = 4.5f;
    constexpr int Side = static_cast<int>(2 * Around / Cell) + 1;
    const Vec3 lock = locker.Node().FindInChildren<Collider>()->WorldCenter();
    const Vec3 corner = Math::Flat(lock) - Vec3(Around, 0, Around);
    // Both grids are stored row by row: index Side + 2 is column 2 of row 1, which is 0.3 m along
    // x and 0.15 m along z from the corner.
    std::vector<std::optional<Vec3>> feet(Side * Side);
    std::vector<std::optional<Vec3>> reached(Side * Side);
    std::vector<int> front;
    for (int index = 0; index < Side * Side; ++index) {
        const Vec3 wanted = corner + Vec3(index % Side, 0, index / Side) * Cell;
        // Half a cell of tolerance keeps a found place near its own grid point, so neighbours in
        // the grid are neighbours on the floor.
        const std::optional<Vec3> found = NavMesh::SamplePosition(wanted, Cell / 2);
        if (!found || !places.HasRoomFor(*found, WaitingPlaces::PlayerRadius) || !FitsIn(*found)) continue;
        feet[index] = found;
        const Vec3 eye = *found + Math::Up * EyeHeight;
        const auto hit = Physics::Raycast({eye, glm::normalize(lock - eye)}, AimReach, ~GameLayers::IgnoredByAim);
        // The ray must meet a part of this very lock first, and the crowd, which has no colliders,
        // is checked separately along the same line.
        if (hit && hit->Node().FindInParents<Locker>() == &locker && places.IsInSight(eye, hit->point)) {
            reached[index] = found;
            front.push_back(index);
        }
    }
    // Flood out from the places he aims from, over the places where he has room.
    while (!front.empty()) {
        const int index = front.back();
        front.pop_back();
        for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int column = index % Side + dx, row = index / Side + dz;
            const int next = row * Side + column;
            // The bounds come first, since they keep `next` from being read outside the grid and a
            // step past the end of a row from landing in the next one. Places already reached are
            // skipped, so each is visited once and the flood ends.
            if (column < 0 || row < 0 || column >= Side || row >= Side || reached[next] || !feet[next]) continue;
            // Neighbours that differ by more than 30 cm in height are not joined, so the flood
            // does not climb a ledge.
            if (std::abs(feet[next]->y - feet[index]->y) > 0.3f) continue;
            reached[next] = feet[next];
            front.push_back(next);
        }
    }
    return reached;
}

/// Where, near the lock, the player could get at it with nobody about but cannot while everybody waits.
std::optional<Vec3> BoxedInOrBlinded(const Locker& locker, const WaitingPlaces& places) {
    const Vec3 lock = Math::Flat(locker.Node().Position());
    // Both grids are laid out from the same lock, so equal indices mean the same place. They
    // extend 4.5 m, further than NearLock, so a detour round the crowd still counts as a way to
    // the lock.
    const auto alone = PlacesToReachTheLockFrom(locker, WaitingPlaces());
    const auto crowded = PlacesToReachTheLockFrom(locker, places);
    for (std::size_t index = 0; index < alone.size(); ++index) {
        const std::optional<Vec3>& feet = alone[index];
        // A place that a waiting body itself takes up is no finding; the player could not be
        // standing there.
        if (feet && !crowded[index] && places.HasRoomFor(*feet, WaitingPlaces::PlayerRadius) &&
            glm::length(Math::Flat(*feet) - lock) < NearLock)
            return feet;
    }
    return std::nullopt;
}

/// Another thing of the prison that takes the aim from the lock, from somewhere within `reach` of it, if any.
const SceneObject* InTheWayOfTheAim(const Locker& locker, const SceneObject& prison, float reach = NearLock) {
    const Vec3 lock = locker.Node().FindInChildren<Collider>()->WorldCenter();
    for (float x = -reach; x <= reach; x += 0.15f) {
        for (float z = -reach; z <= reach; z += 0.15f) {
            const std::optional<Vec3> feet = NavMesh::SamplePosition(Math::Flat(lock) + Vec3(x, 0, z), 0.075f);
            if (!feet || glm::length(Vec2(x, z)) > reach || !FitsIn(*feet)) continue;
            const Vec3 eye = *feet + Math::Up * EyeHeight;
            // The ray ends 5 cm short of the lock's centre, so that what it meets lies before the
            // lock.
            const auto hit = Physics::Raycast({eye, glm::normalize(lock - eye)}, glm::distance(eye, lock) - 0.05f,
                                              ~GameLayers::IgnoredByAim);
            if (!hit || hit->Node().Layer() != GameLayers::Interactable || !hit->Node().IsWithin(prison) ||
                hit->Node().FindInParents<Locker>() == &locker)
                continue;
            // Only where a wall or a door would not hide the lock anyway; its own door is round it.
            const auto past = Physics::Raycast({eye, glm::normalize(lock - eye)}, glm::distance(eye, lock) - 0.3f,
                                               LayerMask::Of({GameLayers::Default, GameLayers::Door}));
            if (!past) return &hit->Node();
        }
    }
    return nullptr;
}

/// Where, straight before a face of the lock, the player cannot stand or cannot see the lock past those who wait.
std::optional<Vec3> CoveredBefore(const Locker& locker, Vec3 face, const WaitingPlaces& places) {
    const Vec3 lock = locker.Node().FindInChildren<Collider>()->WorldCenter();
    for (float distance : {0.8f, 1.2f, 1.6f}) {
        for (float bearing : {0.0f}) {
            const Vec3 wanted = Math::Flat(lock) + Math::Euler(0, bearing, 0) * face * distance;
            // A lock by a wall is reached from a hand's breadth along it.
            const std::optional<Vec3> feet = NavMesh::SamplePosition(wanted, 0.12f);
            // Uses the body's own radius and not the wider PlayerRadius: standing here needs 0.6 m
            // to the next body, not 0.7 m. Returning the wanted place tells the test where the
            // lock is covered.
            if (!feet || !places.HasRoomFor(*feet, WaitingPlaces::BodyRadius)) return wanted;
            const Vec3 eye = *feet + Math::Up * EyeHeight;
            const auto hit = Physics::Raycast({eye, glm::normalize(lock - eye)}, AimReach, ~GameLayers::IgnoredByAim);
            if (!hit || hit->Node().FindInParents<Locker>() != &locker || !places.IsInSight(eye, hit->point))
                return wanted;
        }
    }
    return std::nullopt;
}

TEST_F(PrisonLayoutTest, EveryLockCanBeReachedAndSeenPastThoseWhoWaitInEveryQueue) {
    // Before anything is built the pins of what can be built take the aim too, from as far as a lock is used.
    for (const Door* door : prison.doors->doors) {
        // Has to run before BuildEverything, while the pins are still there to take the aim.
        const SceneObject* pin = InTheWayOfTheAim(door->Locker(), *prison.root, AimReach);
        // The message is put together only if the check fails, so the pointer in it is not null
        // then; the same holds for the optionals below.
        EXPECT_EQ(pin, nullptr) << door->Node().Name() << ": behind " << pin->Path();
    }
    BuildEverything();
    // Made after building, so that the crowd stands where the finished prison has it wait.
    const WaitingPlaces places(*prison.root);
    // Where people, or things, were seen to stand in the way.
    const std::vector<std::string> known{"Wardrobe Door",     "Media Room Door",    "Shower Room Door",
                                         "Holding Cell Door", "Exit Corridor Door", "Cells Room Door",
                                         "Cell 1 Door"};
    std::vector<std::string> tested;
    for (const Door* door : prison.doors->doors) {
        const std::string& name = door->Node().Name();
        tested.push_back(name);
        const std::optional<Vec3> stuck = BoxedInOrBlinded(door->Locker(), places);
        EXPECT_FALSE(stuck) << name << ": from " << stuck->x << ", " << stuck->z;
        const SceneObject* inTheWay = InTheWayOfTheAim(door->Locker(), *prison.root);
        EXPECT_EQ(inTheWay, nullptr) << name << ": behind " << inTheWay->Path();

        // Before both faces, but in a cell's own, where nobody stands while it is shut.
        const Cell* cell = door->Node().FindInParents<Cell>();
        for (float side : {1.0f, -1.0f}) {
            const Vec3 face = Math::Flat(door->Locker().Node().Forward()) * side;
            // Skips the face that looks into the cell. If the cell's centre is 2 m behind its
            // door, the inner face gives +2 and is left out, while the outer one gives -2 and is
            // tested.
            if (cell && glm::dot(face, cell->Node().Position() - door->Node().Position()) > 0) continue;
            const std::optional<Vec3> covered = CoveredBefore(door->Locker(), face, places);
            EXPECT_FALSE(covered) << name << ": covered at " << covered->x << ", " << covered->z;
        }
    }
    // Makes the test fail if one of these doors is renamed or no longer listed, instead of quietly
    // testing fewer.
    for (const std::string& name : known) EXPECT_TRUE(Contains(tested, name)) << name;
}

TEST_F(PrisonLayoutTest, TheBusiestViewsLeaveRoomInTheBudgetForPeople) {
    BuildEverything();
    OpenEveryDoor();
    // Pairs of where the viewer stands and what he looks at. Four look along z, both ways on
    // either side of z = 0; the last two look slantwise across the side where z is negative.
    const std::pair<Vec3, Vec3> views[] = {{{0, 0, 1}, {0, 0, 20}},     {{0, 0, 24}, {0, 0, 0}},
                                           {{0, 0, -1}, {0, 0, -20}},   {{0, 0, -25}, {0, 0, 0}},
                                           {{-15, 0, -25}, {5, 0, -5}}, {{15, 0, -2}, {-10, 0, -15}}};
    for (const auto& [feet, target] : views) {
        // Both ends are raised by the same height, so the view is level. With everything built and
        // all doors open, nothing is missing from the cost because it is unbuilt or behind a shut
        // door.
        const RenderStatistics cost =
            Snapshot::From(feet + Math::Up * EyeHeight, target + Math::Up * EyeHeight).statistics;
        EXPECT_LT(cost.triangles, 35000) << feet.x << ", " << feet.z;
        EXPECT_LT(cost.drawCalls, 160) << feet.x << ", " << feet.z;
    }
}

} // namespace
