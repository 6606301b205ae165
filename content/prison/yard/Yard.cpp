/*
 * Lays out the yard and connects its places to the YardRoomController. FurnishYard first puts down
 * the ground, facades, surroundings and props, then creates the spots where prisoners idle, watch
 * duels and wait at exits, storing them in the room and its idle context. The facilities come
 * last. The rooms in PrisonParts and the yard's idle context are dereferenced here, so they must
 * exist before the call. Plaza and DuelGround are shared by the painted ground, the tufts and the
 * spots, which keeps them in line.
 */
#include "content/prison/yard/Yard.h"

#include "content/kit/Furnishings.h"
#include "content/kit/Masonry.h"
#include "content/kit/Wiring.h"
#include "content/prison/yard/Facades.h"
#include "content/prison/yard/Surroundings.h"
#include "content/prison/yard/YardFacilities.h"
#include "platform/core/Random.h"
#include "platform/rendering/BlobShadow.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/places/CombatArea.h"
#include "world/places/ObservationArea.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/TargetArea.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"

namespace Content {

namespace {

using namespace FloorPlan;

constexpr Vec3 Plaza = StatuePlace;
constexpr Vec3 DuelGround{-9.5f, 0, -11.5f};

void GroundModel(MeshBuilder& m) {
    const auto pave = [&](Rect area) {
        FloorModel(m, area, {FloorPattern::Checker, Color::Hex(0xE0D7C3), Color::Hex(0xCBC0A9), 1.5f, false});
    };
    // A paved court in the north, walks along both sides, and a lawn mown in stripes between them.
    pave({Yard.west, -7.5f, Yard.Size().x, 7.5f});
    pave({Yard.west, Yard.south, 3, 18.5f});
    pave({Yard.east - 3, Yard.south, 3, 18.5f});
    for (int stripe = 0; stripe < 13; ++stripe) {
        // Thirteen stripes of 2 m, centred from -12 to 12, cover x from -13 to 13, where the side
        // walks begin.
        m.Paint(Paints::Grass.Shaded(stripe % 2 ? 1.0f : 1.06f))
            .Panel({stripe * 2.0f - 12, 0, -16.75f}, {2, 18.5f}, Math::Up);
    }
    // Borders lie slightly above the paving and lawn, since surfaces at one height would flicker
    // through each other. The extra 0.2 m of length fills the corners with the side borders.
    m.Paint(0xF1EBDD).Panel({0, 0.006f, -7.5f}, {26.2f, 0.2f}, Math::Up);
    m.MirrorX([&] { m.Panel({13, 0.006f, -16.75f}, {0.2f, 18.5f}, Math::Up); });

    // Runs south to z = -17.5, just under the front edge of the basketball plot at -17.4.
    m.Paint(0xDDD5C4).Panel({0, 0.008f, -16.2f}, {2.4f, 2.6f}, Math::Up);
    const std::pair<float, Color> rings[] = {{4.6f, Color::Hex(0xF1EBDD)},
                                             {4.35f, Color::Hex(0xE0A98A)},
                                             {3.5f, Color::Hex(0xE8DCC4)},
                                             {2.0f, Color::Hex(0x7FBAB3)},
                                             {1.7f, Color::Hex(0xE8DCC4)}};
    // Each ring stops where the next begins, so they can share one height without overlapping.
    // This needs the radii listed from largest to smallest; the last has an inner radius of 0 and
    // fills the middle.
    for (std::size_t i = 0; i < std::size(rings); ++i) {
        const float inner = i + 1 < std::size(rings) ? rings[i + 1].first : 0;
        m.Paint(rings[i].second).Ring(Plaza + Vec3(0, 0.014f, 0), inner, rings[i].first, Math::Up, 32);
    }
    m.Paint(0xEBD49A).Disc(DuelGround + Vec3(0, 0.008f, 0), 2.5f, Math::Up, 24);
    m.Paint(Paints::White).Ring(DuelGround + Vec3(0, 0.014f, 0), 2.15f, 2.27f, Math::Up, 24);
}

void AddTree(SceneObject& yard, Vec3 position, int seed) {
    SceneObject& tree = AddDecor(yard, "Tree", position, seed * 70.0f, [seed](MeshBuilder& m) {
        TreeModel(m, seed);
        // The profile climbs the outside of the planter, crosses its rim and goes down inside to
        // 0.2. The soil at 0.24 is slightly wider than the opening, so its edge is hidden in the
        // wall.
        m.Paint(0xF1EBDD).Lathe({}, {{0.72f, 0}, {0.72f, 0.3f}, {0.6f, 0.3f}, {0.6f, 0.2f}}, 10);
        m.Paint(Paints::DarkWood).Disc({0, 0.24f, 0}, 0.62f, Math::Up, 10);
        m.Around(5, [&] {
            m.Paint(Paints::Leaf).Ellipsoid({0.42f, 0.3f, 0}, {0.15f, 0.11f, 0.15f}, 5);
            m.Paint(seed % 2 ? Paints::Pink : Paints::Token).Sphere({0.44f, 0.43f, 0}, 0.06f, 4);
        });
    });
    tree.Add<CapsuleCollider>(0.66f, 3.4f, Vec3(0, 1, 0));
    // A child of the yard and not of the tree, whose yaw differs with the seed. The shade thus
    // falls to the same side of each tree.
    yard.AddChild("Shade", position + Vec3(-0.6f, 0, 0.6f)).Add<BlobShadow>(1.9f).opacity = 0.24f;
}

void TuftsModel(MeshBuilder& m) {
    RandomStream random(3);
    for (int tuft = 0; tuft < 60; ++tuft) {
        const Vec3 place(random.Range(-12.6f, 12.6f), 0, random.Range(-25.6f, -8.0f));
        // Keeps the grass off the basketball plot in the middle and off the courts and duel ground
        // at the sides. The numbers follow the plots in YardFacilities.cpp, so a plot that moves
        // needs them changed.
        const bool isOnPlot =
            (std::abs(place.x) < 5.2f && place.z < -15) || (std::abs(place.x) > 6.2f && place.z < -9 && place.z > -22);
        // Skips before Push, so that Push and Pop stay paired. The place has been drawn by then,
        // so a skipped tuft uses up its random numbers like the others.
        if (isOnPlot || glm::distance(place, Plaza) < 4.9f) continue;
        m.Push(place).Paint(Paints::Leaf.Shaded(1.1f)).Around(3, [&] {
            m.Cone({0.03f, 0, 0}, {0.1f, 0.2f, 0}, 0.035f, 0, 3);
        });
        // Odd tufts get a flower, in two colours by turns: tufts 1 and 5 are white, 3 and 7 are
        // not.
        if (tuft % 2) m.Paint(tuft % 4 == 1 ? Paints::White : Paints::Token).Sphere({0, 0.22f, 0}, 0.05f, 4);
        m.Pop();
    }
}

void LampPostModel(MeshBuilder& m) {
    m.Paint(Paints::Uniform).Lathe({}, {{0.14f, 0}, {0.12f, 0.5f}, {0.05f, 0.62f}, {0.05f, 3.1f}, {0.15f, 3.2f}}, 6);
    m.Cone({0, 3.55f, 0}, {0, 3.75f, 0}, 0.28f, 0, 6);
    // The glowing part fills the gap between the post's top at 3.2 and the cap at 3.55.
    m.Glow(Paints::Lamplight).Lathe({}, {{0.14f, 3.2f}, {0.21f, 3.55f}}, 6);
}

void AddIdleSpots(SceneObject& yard, PrisonerIdleStateContext& idle) {
    for (float yaw : {60.0f, 120.0f, 240.0f, 300.0f}) {
        // Stepping back from the middle along the bench's own heading leaves it facing the
        // statue's place. No yaw near 0 or 180 is used, so the ring stays open to the north and
        // south.
        const Vec3 position = Plaza - Math::Euler(0, yaw, 0) * Math::Forward * 3.9f;
        for (SceneObject* seat : AddBench(yard, position, yaw, 3, Paints::Wood)) idle.benchesSeats.push_back(seat);
    }
    AddStandingPoints(idle, AddSpotRing(yard, "Standing Point", Plaza, 2.3f, 6));
    for (float side : {-1.0f, 1.0f}) {
        // Two rows of four on each side, the second shifted by 0.8 so that nobody stands right
        // behind another: x = 3.2, 5.6, 8 and 10.4, then 4, 6.4, 8.8 and 11.2. The strip between
        // -3.2 and 3.2 stays free.
        AddStandingPoints(idle, AddSpotGrid(yard, "Standing Point", {side * 3.2f, 0, -3.4f}, {side * 2.4f, 0, 0}, 4,
                                            {side * 0.8f, 0, -3.2f}, 2));
        AddChatCircle(idle, {side * 6.9f, 0, -5}, side > 0);
    }
    AddChatCircle(idle, DuelGround, true);
}

void AddDuelGround(SceneObject& yard, YardRoomController& room) {
    SceneObject& ground = yard.AddChild("Duel Ground", DuelGround);
    room.observationArea = &ground.Add<ObservationArea>();
    // At 2.7 the onlookers stand just outside the sand, which has a radius of 2.5. The combat area
    // takes the same spots for its viewers, so they must be made first.
    room.observationArea->observationPoints = AddSpotRing(ground, "Onlooker", {}, 2.7f, 20);
    room.combatArea = &ground.Add<CombatArea>();
    room.combatArea->viewerPositions = room.observationArea->observationPoints;
    room.combatArea->fighterTransform = &AddSpot(ground, "Fighter", {0, 0, -1});

    BoxCollider& zone =
        AddVolume(ground, "Duel Zone", Bounds::Around({0, 1, 0.8f}, {1.6f, 2, 1.6f}), GameLayers::PlayerVolume);
    // The zone and its mark both start switched off. The combat area reaches them through the
    // TargetArea, which holds the collider, the marker and the mark.
    zone.SetEnabled(false);
    auto& target = zone.Node().Add<TargetArea>();
    target.areaCollider = &zone;
    target.offScreenTarget = &zone.Node().Add<ComeHereOffScreenTarget>();
    target.view = &AddPart(ground, "Duel Mark", {0, 0.03f, 0.8f}, 0,
                           [](MeshBuilder& m) { m.Glow(Paints::Token).Ring({}, 0.65f, 0.8f); });
    target.view->SetActive(false);
    room.combatArea->targetArea = &target;
}

/// Twenty waiting points in front of the door into `room`.
PrisonersCollectionArea& AddExit(PrisonParts& prison, const Room& room, PrisonRoom& target, int columns = 5) {
    SceneObject& front = AddSpot(prison.ObjectOf(Yard), "Exit", room.entrance.position, room.entrance.yaw);
    // Centred on the door: 5 columns run from -1.8 to 1.8 in 4 rows, 10 columns from -4.05 to 4.05
    // in 2 rows. `columns` must divide 20, or the whole-number division drops some points.
    const Spots points = AddSpotGrid(front, "Waiting Point", {-0.45f * (columns - 1), 0, -2.3f}, {0.9f, 0, 0}, columns,
                                     {0, 0, -0.8f}, 20 / columns);
    return AddCollectionArea(front, points, prison.DoorOf(room), target);
}

} // namespace

void FurnishYard(PrisonParts& prison) {
    SceneObject& yard = prison.ObjectOf(Yard);
    YardRoomController& room = *prison.yard;
    AddDecor(yard, "Ground", {}, 0, GroundModel);
    AddDecor(yard, "Tufts", {}, 0, TuftsModel);
    AddFacades(yard);
    AddSurroundings(yard);
    int seed = 0;
    // The seed sets a tree's crown, yaw and flower colour, so these four all differ in yaw.
    for (Vec3 place : {Vec3(-6.2f, 0, -15.4f), Vec3(6.2f, 0, -15.4f), Vec3(-12, 0, -8.6f), Vec3(12, 0, -8.6f)})
        AddTree(yard, place, ++seed);
    for (float x : {-4.6f, 4.6f}) AddProp(yard, "Lamp Post", {x, 0, -7.9f}, 0, LampPostModel);
    AddProp(yard, "Bin", {15.3f, 0, -9}, 270, Models::Bin);
    AddProp(yard, "Bin", {-15.3f, 0, -0.9f}, 90, Models::Bin);
    // The angle comes from the place, so the two crates don't line up: -24.9 gives 84 degrees and
    // -24.1 gives 116, after whole turns are taken off.
    for (float z : {-24.9f, -24.1f}) AddProp(yard, "Crate", {15.3f, 0, z}, z * 40, Models::Crate);
    AddProp(yard, "Barrel", {-15.3f, 0, -25.2f}, 0, Models::Barrel);

    // Looks south, towards the row of tutorial prisoners 3.5 m ahead.
    room.playerStartPoint = AddSpot(yard, "Player Start", {0, 0, -2.5f}, 180);
    room.wayPointContainer = yard.AddChild("Way Points");
    room.tutorialPrisonersStartPoints = AddSpotRow(yard, "Tutorial Start", {-1.5f, 0, -6}, {1, 0, 0}, 4);
    AddIdleSpots(yard, *room.idleStateContext);
    AddDuelGround(yard, room);
    room.toCellCollectionArea = &AddExit(prison, Hall, *prison.cellsRoom);
    room.toKitchenCollectionArea = &AddExit(prison, Kitchen, *prison.kitchen);
    room.toRegistryCollectionArea = &AddExit(prison, Registry, *prison.registry);
    room.toWorkshopCollectionArea = &AddExit(prison, Workshop, *prison.workshop, 10);
    AddYardFacilities(prison);
}

} // namespace Content
