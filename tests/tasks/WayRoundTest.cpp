#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>

#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/GameData.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/Image.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/math/Math.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavPath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "tasks/controller/TaskOffScreenController.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/SteppedPrisonersTask.h"
#include "tests/tasks/NeedScene.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rewards/StatueController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace {

class WayRoundTest : public NeedScene {
protected:
    /// They are due for release, and their release is the card's task.
    std::shared_ptr<PrisonersTask> ReleaseFirst(const std::vector<Ref<Prisoner>>& due) {
        for (const Ref<Prisoner>& prisoner : due)
            prisoner->Data().rehabilitation = Game().dataProvider->MaxRehabilitationScore();
        const std::shared_ptr<PrisonersTask> release = Game().TaskController().GenerateReleaseTask(due);
        for (const Ref<Prisoner>& prisoner : due) prisoner->SetAsWaitingForRelease();
        Game().TaskController().SetTaskAsFirstRegular(*release);
        return release;
    }
};

/// The icon that the marker's badge shows: the card's, or none.
Sprite CardIconOf(const OffScreenTarget& target) {
    for (const IndicatorView* view : {target.OnScreenView(), target.OffScreenView()}) {
        if (view && view->cardBadge->Node().IsActiveSelf()) return view->cardBadgeIcon->GetSprite();
    }
    return Sprite();
}

/// The point of the way nearest to `point`, as seen from above.
Vec3 NearestOnTheWay(const std::vector<Vec3>& corners, Vec3 point) {
    Vec3 nearest = corners.front();
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = Math::Flat(corners[i - 1]), along = Math::Flat(corners[i]) - from;
        const float length2 = glm::dot(along, along);
        const float t = length2 > 0 ? std::clamp(glm::dot(Math::Flat(point) - from, along) / length2, 0.0f, 1.0f) : 0;
        if (glm::distance(from + along * t, Math::Flat(point)) < glm::distance(nearest, Math::Flat(point)))
            nearest = from + along * t;
    }
    return nearest;
}

/// The point of the way that lies `distance` before the point of it nearest to `point`, or its start.
Vec3 BeforeOnTheWay(const std::vector<Vec3>& corners, Vec3 point, float distance) {
    const Vec3 nearest = NearestOnTheWay(corners, point);
    // The segment that it lies on, and back from there.
    size_t segment = 1;
    for (float best = std::numeric_limits<float>::max(); const size_t i : std::views::iota(size_t{1}, corners.size())) {
        const float off = glm::distance(NearestOnTheWay({corners[i - 1], corners[i]}, nearest), nearest);
        if (off < best) best = off, segment = i;
    }
    Vec3 at = nearest;
    for (size_t i = segment; i > 0; --i) {
        const Vec3 previous = Math::Flat(corners[i - 1]);
        const float left = glm::distance(at, previous);
        if (left >= distance) return at + (previous - at) / left * distance;
        distance -= left;
        at = previous;
    }
    return at;
}

// The way across the yard to the registry can skirt the statue's plinth, and one who stands still beside it leaves a
// gap narrower than the player. Fetching the medicine takes about 15 s when the gap is open; stuck there, he took 84.
TEST_F(WayRoundTest, HeGoesRoundOneWhoStandsStillInTheGapBesideTheStatue) {
    StartWith(NeedsTypes::HeadHealUp);
    ASSERT_TRUE(RunUntil([this] { return Subject().Interactor().CurrentInteractionData(); }, 30));

    // The way that the mesh gives to the door of the room with the medicine, which knows nothing of people.
    const Vec3 plinth = Math::Flat(Game().statueController->Node().Position());
    const auto* registry = Game().inventoryController->MedicineShelf().Node().FindInParents<PrisonRoom>();
    ASSERT_TRUE(registry);
    const std::optional<Vec3> shelf = NavMesh::SamplePosition(registry->Door().Node().Position(), 2);
    ASSERT_TRUE(shelf);
    // From the far side of the plinth, whose way to that door runs round it.
    const std::optional<Vec3> start =
        NavMesh::SamplePosition(plinth - Math::Normalized(Math::Flat(*shelf) - plinth) * 3.5f, 0.5f);
    ASSERT_TRUE(start);
    const NavPath way = NavMesh::CalculatePath(*start, *shelf);
    ASSERT_TRUE(way.IsComplete());
    const Vec3 passing = NearestOnTheWay(way.corners, plinth);
    const float playerRadius = Game().player->body->radius;
    // The base ring is 1.15 m from the plinth's middle; the way keeps a body's width off it.
    ASSERT_LT(glm::distance(passing, plinth), 1.15f + 4 * playerRadius) << "the way no longer passes by the plinth";

    // He stands on the way, so close to the plinth that the player cannot squeeze between them.
    const Vec3 outwards = Math::Normalized(passing - plinth);
    const float prisonerRadius = Subject().Agent().radius;
    const Vec3 standing = plinth + outwards * (1.15f + playerRadius + prisonerRadius);
    Subject().Agent().SetEnabled(false);
    Subject().Node().SetPosition(standing);
    RunSeconds(0.2f);
    const auto isFree = [&](Vec3 place) {
        // Just clear of the floor, low enough to meet the plinth's base ring.
        return std::ranges::none_of(Physics::OverlapSphere(place + Math::Up * (playerRadius + 0.05f), playerRadius),
                                    [](const Collider* collider) { return !collider->IsTrigger(); });
    };
    for (float along = 0.05f; along < 1; along += 0.05f) {
        const Vec3 between = plinth + outwards * (1.15f + (playerRadius * 2 + prisonerRadius) * along);
        EXPECT_FALSE(isFree(between)) << "the player fits between him and the plinth, " << along << " of the way";
    }
    // The mesh still leads through where he stands.
    const std::optional<Vec3> behind = NavMesh::SamplePosition(BeforeOnTheWay(way.corners, standing, 2.5f), 0.5f);
    ASSERT_TRUE(behind);
    ASSERT_TRUE(isFree(*behind)) << behind->x << ", " << behind->z << " standing " << standing.x << ", " << standing.z;
    const NavPath past = NavMesh::CalculatePath(*behind, *shelf);
    ASSERT_TRUE(past.IsComplete());
    ASSERT_LT(glm::distance(NearestOnTheWay(past.corners, standing), Math::Flat(standing)),
              prisonerRadius + playerRadius)
        << "the mesh's way no longer runs into him";

    Game().player->SetPosition(*behind);
    Game().player->SetYaw(Math::YawOf(standing - *behind));
    RunSeconds(0.5f);
    EXPECT_TRUE(Play([this] { return task->HasEnded(); }, 40));
    EXPECT_TRUE(task->IsCompleted());
}

// The book lies in the security room, which is entered from the registry alone. On the way there the door that he
// must go through next is lit until he is through it: at its lock while it is shut, in its doorway once it is open.
// The book's marker stays lit all along, and the card's icon tells the card's markers from the others.
TEST_F(WayRoundTest, TheDoorThroughWhichTheWayToTheBookGoesNextIsLitUntilHeIsThrough) {
    StartWith(NeedsTypes::Book);
    ASSERT_TRUE(RunUntil([this] { return task && !task->OffScreenTargets().empty(); }, 30));
    OffScreenTarget& book = *task->OffScreenTargets().front();
    Door& registry = Prison().RegistryRoomController().Door();
    Door& security = Prison().SecurityRoomController().Door();
    for (Door* door : {&registry, &security}) door->Close();
    RunSeconds(1.5f);

    // Lit for whoever waits behind it, not by the card.
    OffScreenTarget& kitchenLock = *Prison().KitchenRoomController().Door().OffScreenTarget();
    kitchenLock.SetHeld(true);

    struct Place {
        const char* name;
        Vec3 feet;
        bool opensRegistry;
        OffScreenTarget* lit;
    };
    const std::vector<OffScreenTarget*> doorMarkers{registry.OffScreenTarget(), registry.WayOffScreenTarget(),
                                                    security.OffScreenTarget(), security.WayOffScreenTarget()};
    for (const Place& place : {Place{"the yard", {-6, 0, -13}, false, registry.OffScreenTarget()},
                               Place{"the yard", {-6, 0, -13}, true, registry.WayOffScreenTarget()},
                               Place{"the registry", {-20, 0, -4}, false, security.OffScreenTarget()},
                               Place{"the security room", {-19, 0, 3}, false, nullptr}}) {
        if (place.opensRegistry) registry.Open();
        Game().player->SetPosition(place.feet);
        RunSeconds(1.5f);
        EXPECT_TRUE(book.IsVisible()) << place.name;
        EXPECT_EQ(CardIconOf(book), task->Icon()) << place.name;
        for (OffScreenTarget* marker : doorMarkers)
            EXPECT_EQ(marker->IsVisible(), marker == place.lit) << place.name << ": " << marker->Node().Path();
        if (place.lit) {
            EXPECT_EQ(CardIconOf(*place.lit), task->Icon()) << place.name;
        }
        ASSERT_TRUE(kitchenLock.OnScreenView());
        EXPECT_FALSE(CardIconOf(kitchenLock)) << place.name;
    }
    kitchenLock.SetHeld(false);

    // Once the book is taken, the way leads back to the prisoner in the yard, and at the end nothing is left lit.
    EXPECT_TRUE(Play([this] { return task->HasEnded(); }, 90));
    EXPECT_TRUE(task->IsCompleted());
    for (OffScreenTarget* marker : doorMarkers) EXPECT_FALSE(marker->IsVisible()) << marker->Node().Path();
}

// On release day the card asks him to send off those who are due, whose own markers offer it: these carry the card's
// icon until each is sent off, and the way to them is lit from another room.
TEST_F(WayRoundTest, ThoseDueForReleaseCarryTheCardsIconAndTheWayLeadsToThem) {
    StartWith(NeedsTypes::Book);
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    const auto& prisoners = Game().prisonersGenerator->Prisoners();
    ASSERT_GE(prisoners.size(), 3u);
    const std::vector<Ref<Prisoner>> due{prisoners[1], prisoners[2]};
    const std::shared_ptr<PrisonersTask> release = ReleaseFirst(due);
    Door& security = Prison().SecurityRoomController().Door();
    security.Close();
    Game().player->SetPosition({-19, 0, 3});
    RunSeconds(1.5f);

    ASSERT_EQ(Game().TaskController().HeadTask(), release.get());
    EXPECT_TRUE(release->OffScreenTargets().empty()) << "the step lights no marker of its own before one is sent off";
    for (const Ref<Prisoner>& prisoner : due) {
        OffScreenTarget& marker = *prisoner->Interactor().OffScreenTarget();
        EXPECT_TRUE(marker.IsVisible()) << prisoner->Name().Resolve();
        EXPECT_EQ(CardIconOf(marker), release->Icon()) << prisoner->Name().Resolve();
    }
    // Out of the security room first, at its lock.
    EXPECT_TRUE(security.OffScreenTarget()->IsVisible());
    EXPECT_EQ(CardIconOf(*security.OffScreenTarget()), release->Icon());

    EXPECT_TRUE(Play([&] { return release->HasEnded(); }, 400)) << player->Describe();
    EXPECT_TRUE(release->IsCompleted());
    for (const Ref<Prisoner>& prisoner : prisoners) {
        if (prisoner) {
            EXPECT_FALSE(CardIconOf(*prisoner->Interactor().OffScreenTarget())) << prisoner->Name().Resolve();
        }
    }
}

// One who is taken off the release while the others still wait to be sent off no longer carries the card's icon.
TEST_F(WayRoundTest, OneTakenOffTheReleaseLosesTheCardsIcon) {
    StartWith(NeedsTypes::Book);
    ASSERT_TRUE(PlayToTheEndOfTheTask());
    const auto& prisoners = Game().prisonersGenerator->Prisoners();
    ASSERT_GE(prisoners.size(), 3u);
    const std::vector<Ref<Prisoner>> due{prisoners[1], prisoners[2]};
    const std::shared_ptr<PrisonersTask> release = ReleaseFirst(due);
    RunSeconds(1.5f);
    ASSERT_EQ(Game().TaskController().HeadTask(), release.get());
    for (const Ref<Prisoner>& prisoner : due)
        ASSERT_EQ(CardIconOf(*prisoner->Interactor().OffScreenTarget()), release->Icon()) << prisoner->Name().Resolve();

    auto& stepped = dynamic_cast<SteppedPrisonersTask&>(*release);
    stepped.RemovePrisonersFromTask({due.front()});
    RunSeconds(1.5f);
    ASSERT_EQ(Game().TaskController().HeadTask(), release.get());
    EXPECT_FALSE(CardIconOf(*due.front()->Interactor().OffScreenTarget()));
    EXPECT_EQ(CardIconOf(*due.back()->Interactor().OffScreenTarget()), release->Icon());
}

} // namespace
