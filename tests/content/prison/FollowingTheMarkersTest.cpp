#include <map>
#include <optional>
#include <sstream>

#include "content/items/Items.h"
#include "content/prison/Prison.h"
#include "content/sounds/Sounds.h"
#include "foundation/GameLayers.h"
#include "foundation/components/DoorContainer.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/navigation/NavMesh.h"
#include "tasks/controller/TaskOffScreenController.h"
#include "tests/support/EngineTest.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/cells/Cell.h"
#include "world/construction/Building.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"
#include "world/doors/Locker.h"
#include "world/inventory/InventoryController.h"
#include "world/kitchen/Table.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/QueueController.h"
#include "world/places/StandingPoint.h"
#include "world/rooms/MediaRoomController.h"
#include "world/workshop/FactoryMachine.h"

namespace {

using namespace Content;

/// Where a marker stands over somebody who sits or stands on a spot.
constexpr float HeadHeight = 1.9f;
/// Near enough to aim at what he came for, over a counter or through bars.
constexpr float Reach = 2.5f;
/// How far he walks before he looks at the markers again.
constexpr float Stride = 3;

struct Thing {
    std::string name;
    /// None for a place whose marker is over whoever is there.
    OffScreenTarget* target = nullptr;
    Vec3 marker;
    /// What the game opens, and keeps open, while a card marks the thing.
    Door* openedByTheGame = nullptr;
};

/// A person who knows no floor plan: he walks at the one lit marker, round what stands in his way in the room he is
/// in but through no doorway that is not lit, and opens the doors that are lit.
class FollowingTheMarkersTest : public EngineTest {
protected:
    FollowingTheMarkersTest() {
        Scene::Build([&] {
            GameLayers::SetUpMatrix();
            BuildSoundSystem();
            DefineItemTemplates();
            prison = BuildPrison();
            probe = &SceneObject::Create("Probe").Add<OffScreenTarget>();
        });
        prison.doors->Init();
        for (Building* building : All<Building>())
            building->Node().Get<IPurchasablePrisonObjectHandler>().SetAsBuilt(true, false);
        RunSeconds(1);
    }

    template <class T>
    std::vector<T*> All() const {
        return prison.root->FindAllInChildren<T>(Search::ActiveOnly);
    }

    std::vector<Thing> MarkersWhosePathHas(const std::string& part) const {
        std::vector<Thing> things;
        for (OffScreenTarget* target : All<OffScreenTarget>()) {
            const std::string path = target->Node().Path();
            if (path.find(part) != std::string::npos) things.push_back({path, target, target->Node().Position()});
        }
        return things;
    }

    static void AddPlaces(std::vector<Thing>& things, const std::vector<SceneObject*>& places, float height) {
        for (const SceneObject* place : places) {
            if (place) things.push_back({place->Path(), nullptr, place->Position() + Math::Up * height});
        }
    }

    /// The doors whose opening the way goes through, from a sample every 10 cm.
    std::vector<const Door*> DoorwaysOn(const NavPath& path) const {
        std::vector<const Door*> doors;
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 from = path.corners[i - 1], to = path.corners[i];
            const int samples = 1 + int(glm::distance(from, to) / 0.1f);
            for (int s = 0; s <= samples; ++s) {
                const Vec3 point = glm::mix(from, to, float(s) / samples);
                for (const Door* door : prison.doors->doors) {
                    if (!door->Node().IsActive()) continue;
                    const Vec3 local = door->Node().InverseTransformPoint(point);
                    if (std::abs(local.x) < 0.8f && std::abs(local.z) < 0.1f && !Contains(doors, door))
                        doors.push_back(door);
                }
            }
        }
        return doors;
    }

    /// The door whose lock or doorway `target` marks.
    Door* DoorMarkedBy(const OffScreenTarget* target) const {
        for (Door* door : prison.doors->doors) {
            if (door->OffScreenTarget() == target || door->WayOffScreenTarget() == target) return door;
        }
        return nullptr;
    }

    /// Walks him a stride, or all the way, along the way to `goal`; what went wrong, if anything.
    std::optional<std::string> WalkTowards(Vec3& feet, Vec3 goal, const Door* through, bool allTheWay) {
        const NavPath path = NavMesh::CalculatePath(feet, goal);
        if (path.status == NavPathStatus::Invalid || path.corners.empty()) return "there is no way at all";
        for (const Door* door : DoorwaysOn(path)) {
            if (door != through) return "he would have to know to go through " + door->Node().Path();
        }
        float left = allTheWay ? path.Length() : Stride;
        for (std::size_t i = 1; i < path.corners.size() && left > 0; ++i) {
            const float length = glm::distance(feet, path.corners[i]);
            if (length <= left) {
                feet = path.corners[i];
                left -= length;
            } else {
                feet += (path.corners[i] - feet) * (left / length);
                left = 0;
            }
        }
        return std::nullopt;
    }

    /// What stopped him, if anything.
    std::optional<std::string> Follow(Vec3 start, const Thing& thing) {
        OffScreenTarget* target = thing.target;
        if (!target) {
            probe->Node().SetPosition(thing.marker);
            target = probe;
        }
        Vec3 feet = *NavMesh::SamplePosition(start);
        for (int step = 0; step < 200; ++step) {
            OffScreenTarget* lit = TaskOffScreenController::WayTargetTowards(feet, {target});
            Door* door = DoorMarkedBy(lit ? lit : target);
            if (!lit) {
                if (glm::distance(Math::Flat(feet), Math::Flat(thing.marker)) < Reach) return {};
                // A lock is in the wall: he walks up to it on his side of the door.
                Vec3 goal = thing.marker;
                if (door) {
                    const auto [front, back] = DoorInTheWay::SidesOf(*door);
                    goal = glm::distance(feet, front) < glm::distance(feet, back) ? front : back;
                }
                const Vec3 before = feet;
                if (auto lost = WalkTowards(feet, goal, nullptr, false)) return lost;
                if (glm::distance(before, feet) < 0.01f) return "he got stuck short of it at " + Show(feet);
                continue;
            }
            const auto [front, back] = DoorInTheWay::SidesOf(*door);
            const bool isFrontNearer = glm::distance(feet, front) < glm::distance(feet, back);
            const Vec3 nearSide = isFrontNearer ? front : back;
            const Vec3 farSide = isFrontNearer ? back : front;
            if (glm::distance(feet, nearSide) > Stride) {
                if (auto lost = WalkTowards(feet, nearSide, nullptr, false))
                    return "on his way to the lit door, " + *lost;
                continue;
            }
            if (!door->IsOpen()) {
                if (!door->IsUnlocked() || !door->Locker().CanOpen())
                    return "the lit " + door->Node().Path() + " is shut, and he cannot open it";
                door->Open();
                RunSeconds(1.2f);
                opened.push_back(door);
            }
            if (auto lost = WalkTowards(feet, farSide, door, true)) return "going through the lit door, " + *lost;
        }
        return "he was still walking after 200 strides, at " + Show(feet);
    }

    static std::string Show(Vec3 point) {
        std::ostringstream text;
        text << "(" << point.x << ", " << point.z << ")";
        return text.str();
    }

    void CloseWhatWasOpened() {
        for (Door* door : opened) door->Close();
        if (!opened.empty()) RunSeconds(1.2f);
        opened.clear();
    }

    PrisonParts prison;
    OffScreenTarget* probe = nullptr;
    std::vector<Door*> opened;
};

TEST_F(FollowingTheMarkersTest, TheLitMarkersLeadFromEveryRoomToEveryThingThatACardCanMark) {
    InventoryController& inventory = *prison.root->FindInChildren<InventoryController>();
    struct Kind {
        const char* name;
        std::vector<Thing> things;
        std::size_t count;
    };
    // Each is counted, so that one which stops being found fails the test instead of leaving it.
    std::vector<Kind> kinds{
        {"shelf", MarkersWhosePathHas("Shelf"), 11},
        {"stand", {}, 14},
        {"machine", {}, 13},
        {"lock", MarkersWhosePathHas("Lock Panel"), 27},
        {"seat", {}, 49},
        {"prisoner's place", MarkersWhosePathHas("/Marker"), 178},
    };
    for (SceneObject* place :
         {inventory.guitarContainer.Get(), inventory.ballContainer.Get(), inventory.bookContainer.Get(),
          inventory.cleanUpToolsContainer.Get(), inventory.boxingGlovesContainer.Get(),
          inventory.telephoneCardContainer.Get(), inventory.razorContainer.Get(), inventory.dartBoxContainer.Get()})
        kinds[1].things.push_back({place->Path(), nullptr, place->Position()});
    for (const char* part : {"Tray Stand", "Food Table", "post_box"}) {
        for (const Thing& thing : MarkersWhosePathHas(part)) kinds[1].things.push_back(thing);
    }
    for (const char* part : {"Game Console", "Film Player", "Gates Lever", "Call Button"}) {
        for (const Thing& thing : MarkersWhosePathHas(part)) kinds[2].things.push_back(thing);
    }
    for (FactoryMachine* machine : All<FactoryMachine>())
        kinds[2].things.push_back({machine->Node().Path(), nullptr, machine->Node().Position() + Math::Up});
    for (auto* context : All<PrisonerIdleStateContext>()) AddPlaces(kinds[4].things, context->benchesSeats, HeadHeight);
    for (auto* table : All<Table>()) AddPlaces(kinds[4].things, table->seats, HeadHeight);
    AddPlaces(kinds[4].things, prison.media->seats, HeadHeight);
    // Only a lesson marks them, and its door is open then.
    for (auto* classroom : All<Rehabilitation::RehabilitationObject>()) {
        AddPlaces(kinds[4].things, classroom->seats, HeadHeight);
        for (auto it = kinds[4].things.end() - Count(classroom->seats); it != kinds[4].things.end(); ++it)
            it->openedByTheGame = classroom->door;
    }
    std::vector<Thing>& places = kinds[5].things;
    std::erase_if(places, [](const Thing& thing) {
        return thing.name.find("/Cell ") == std::string::npos || thing.name.find("Lock Panel") != std::string::npos;
    });
    for (auto* point : All<StandingPoint>()) AddPlaces(places, {&point->Node()}, HeadHeight);
    for (auto* queue : All<QueueController>()) AddPlaces(places, queue->queuePositions, HeadHeight);
    for (auto* cell : All<Cell>()) AddPlaces(places, {cell->toiletTargetTransform}, HeadHeight);

    // The counter in the security room, which is entered from the registry alone, is where he was lost.
    ASSERT_TRUE(std::any_of(kinds[1].things.begin(), kinds[1].things.end(), [](const Thing& thing) {
        return thing.name.find("Security Room") != std::string::npos && thing.name.find("Book") != std::string::npos;
    }));

    std::vector<const FloorPlan::Room*> rooms{&FloorPlan::Yard};
    rooms.insert(rooms.end(), FloorPlan::WalledRooms.begin(), FloorPlan::WalledRooms.end());
    int lost = 0;
    for (const Kind& kind : kinds) {
        EXPECT_EQ(kind.things.size(), kind.count) << "the " << kind.name << "s";
        for (const FloorPlan::Room* room : rooms) {
            const std::optional<Vec3> start = NavMesh::SamplePosition(room->Center(), 3);
            ASSERT_TRUE(start) << room->name;
            // The game opens these for him, and keeps them open while he is inside.
            Door& door = prison.DoorOf(*room);
            const bool isOpenedForHim = room != &FloorPlan::Yard && !door.Locker().CanOpen();
            for (const Thing& thing : kind.things) {
                for (Door* shut : {isOpenedForHim ? &door : nullptr, thing.openedByTheGame}) {
                    if (!shut || shut->IsOpen()) continue;
                    shut->Open();
                    RunSeconds(1.2f);
                    opened.push_back(shut);
                }
                const std::optional<std::string> stop = Follow(*start, thing);
                CloseWhatWasOpened();
                // The first few, which are enough to go on; the count says how many more.
                if (stop && ++lost <= 40) {
                    ADD_FAILURE() << "from the middle of the " << room->name << " to the " << kind.name << " "
                                  << thing.name << ": " << *stop;
                }
            }
        }
    }
    EXPECT_EQ(lost, 0) << "walks in which he was lost";
}

// The yard's equipment lies in the security room, which is entered through the registry. Seen from the yard through
// the walls, the card's marker over the guitar or the book stands over the registry's front, whose door the way marks,
// and not over the fight club, in front of which it was taken for that building's.
TEST_F(FollowingTheMarkersTest, FromTheYardTheGuitarsAndTheBooksMarkersStandOverTheRegistrysFront) {
    InventoryController& inventory = *prison.root->FindInChildren<InventoryController>();
    // A marker floats about this far over the place where its thing lies.
    constexpr float MarkerHeight = 1;
    constexpr float EyeHeight = 1.6f;
    const auto firstRoomSeen = [](Vec3 eye, Vec3 marker) -> const FloorPlan::Room* {
        const int samples = int(glm::distance(eye, marker) / 0.05f);
        for (int s = 0; s <= samples; ++s) {
            const Vec3 point = glm::mix(eye, marker, float(s) / samples);
            for (const FloorPlan::Room* room : FloorPlan::WalledRooms) {
                const Bounds box = room->Box();
                if (point.x > box.min.x - FloorPlan::HalfWall && point.x < box.max.x + FloorPlan::HalfWall &&
                    point.z > box.min.z - FloorPlan::HalfWall && point.z < box.max.z + FloorPlan::HalfWall &&
                    point.y < box.max.y)
                    return room;
            }
        }
        return nullptr;
    };
    for (const SceneObject* place : {inventory.guitarContainer.Get(), inventory.bookContainer.Get()}) {
        const Vec3 marker = place->Position() + Math::Up * MarkerHeight;
        ASSERT_TRUE(FloorPlan::Security.Box().Contains(marker)) << place->Path();
        // Where a person crosses the yard, short of the buildings' fronts; from further west the church stands before.
        for (const float x : {-6.0f, 0.0f, 6.0f}) {
            for (const float z : {-20.0f, -13.0f, -6.0f}) {
                const FloorPlan::Room* seen = firstRoomSeen({x, EyeHeight, z}, marker);
                EXPECT_EQ(seen, &FloorPlan::Registry) << place->Path() << " from (" << x << ", " << z
                                                      << ") stands over " << (seen ? seen->name : "nothing");
            }
        }
    }
}

} // namespace
