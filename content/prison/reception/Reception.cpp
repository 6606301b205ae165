/*
 * Fills the registry, the exit corridor and the security room with furniture, and joins the
 * registry to its controller. FurnishRegistry writes doors, way points, the queue, standing points
 * and collection areas into the RegistryRoomController that PrisonParts already holds, and
 * AddHoldingCell adds the cell's door and the spawn area to the same controller. The doors, the
 * yard and the exit corridor have to be in PrisonParts before that. Furniture is placed in the
 * floor plan's coordinates, with yaw 0 looking along +z and 90 along +x.
 */
#include "content/prison/reception/Reception.h"

#include "content/characters/Characters.h"
#include "content/kit/Doors.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "foundation/config/Configs.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/modelling/Outlines.h"
#include "world/armory/ArmoryController.h"
#include "world/armory/ArmoryStand.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoclose.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/rooms/ExitCorridor.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace Content {

namespace {

using namespace FloorPlan;

constexpr Color Navy = Color::Hex(0x3C66A8);

/// Faces +z, around the middle of its screen.
void MonitorModel(MeshBuilder& m, Color picture) {
    m.Paint(Paints::Ink).Box({0, 0, -0.05f}, {0.6f, 0.44f, 0.1f}, 0.02f);
    m.Glow(picture).Panel({0, 0, 0.005f}, {0.53f, 0.37f});
    m.Glow(picture.Shaded(0.7f)).Panel({0, -0.125f, 0.01f}, {0.53f, 0.12f});
    // The figure stands further right the greener the picture, so screens with different tints can
    // show it in different places. At green 0.78 it is in the middle; below about 0.55 it would
    // leave the screen, which is 0.53 wide.
    m.Glow(Paints::Jumpsuit).Panel({picture.g - 0.78f, -0.05f, 0.015f}, {0.06f, 0.11f});
    m.Glow(0xF1C9A5).Disc({picture.g - 0.78f, 0.04f, 0.015f}, 0.035f, Math::Forward, 6);
    m.Glow(Paints::Danger).Disc({0.22f, 0.14f, 0.01f}, 0.018f, Math::Forward, 5);
}

void FrontDeskModel(MeshBuilder& m) {
    m.Paint(Navy).Block({}, {3, 0.92f, 0.7f}, 0.03f);
    m.Paint(Paints::Wood).Box({0, 0.96f, 0}, {3.2f, 0.08f, 0.86f}, 0.03f);
    m.Paint(Paints::White).MirrorX([&] { m.Panel({0.95f, 0.52f, 0.355f}, {0.95f, 0.08f}); });
    m.Paint(Paints::Token).Extrude({0, 0.52f, 0.36f}, Outlines::Star(5, 0.3f, 0.14f), 0.05f, 0.015f);
}

/// The monitor is at the end away from the door, where it hides nobody from a visitor.
void DeskTopModel(MeshBuilder& m) {
    // The origin is the middle of the screen, 0.32 above the desk, so the foot is drawn from -0.32
    // to reach the surface. Yaw 150 turns the picture to the -z side, away from the visitors.
    m.At({-1.15f, 0.32f, 0}, {0, 150, 0}, [&] {
        MonitorModel(m, Paints::Glass);
        m.Paint(Paints::Steel)
            .Block({0, -0.32f, -0.1f}, {0.1f, 0.3f, 0.06f})
            .Block({0, -0.32f, -0.06f}, {0.3f, 0.03f, 0.2f});
    });
    m.Paint(Paints::Token).Dome({-0.5f, 0, 0.2f}, {0.08f, 0.075f, 0.08f}, 8).Sphere({-0.5f, 0.085f, 0.2f}, 0.018f, 4);
    const Color folders[] = {Paints::Danger, Paints::White, Paints::Teal, Paints::Token};
    for (int i = 0; i < 4; ++i)
        m.Push({1.1f, 0.045f * i, 0}, {0, 14.0f * (i % 3), 0}).Paint(folders[i]).Block({}, {0.3f, 0.04f, 0.4f}).Pop();
    m.Paint(Paints::White).Panel({0.1f, 0.005f, 0.1f}, {0.26f, 0.36f}, Math::Up);
}

/// Its back is at z = 0.
void FilingCabinetModel(MeshBuilder& m) {
    m.Paint(0x7F97B8).Block({0, 0, 0.25f}, {0.6f, 1.45f, 0.5f}, 0.02f);
    m.Row(3, {0, 0.45f, 0}, [&] {
        m.Paint(0x9BB1CF).Panel({0, 0.28f, 0.505f}, {0.52f, 0.39f});
        m.Paint(Paints::White).Panel({0, 0.38f, 0.51f}, {0.16f, 0.07f});
        m.Paint(Paints::Steel).Box({0, 0.25f, 0.52f}, {0.2f, 0.03f, 0.04f});
    });
}

void AddHoldingCell(SceneObject& room, RegistryRoomController& registry) {
    // The cell takes the south-west corner: West and South are faces of the room's own walls, and
    // East and North are where the bars run.
    constexpr float West = Registry.west + HalfWall, South = Registry.south + HalfWall, East = -23, North = -6.8f,
                    DoorX = -26;
    // Its lock on the west side, past the corner of the queue that runs along the bars.
    registry.cellDoor =
        &AddDoor(room, {DoorX, 0, North}, 0, {.name = "Holding Cell", .kind = DoorKind::Bars, .color = Navy});
    registry.cellDoorAutoClose = &AddAutoclose(*registry.cellDoor);
    // The bars go from the west wall to the left jamb, over the door, from the right jamb to the
    // corner and back to the south wall. A run begins where the one before ended, so moving DoorX
    // or the corner keeps the cage closed. Over the door they fill from 0.12 above its height to
    // the ceiling.
    const Vec3 left(DoorX - DoorWidth / 2, 0, North), right(DoorX + DoorWidth / 2, 0, North);
    AddBars(room, {West, 0, North}, left);
    AddBars(room, left, right, CeilingHeight, DoorHeight + 0.12f);
    AddBars(room, right, {East, 0, North});
    AddBars(room, {East, 0, North}, {East, 0, South});
    AddDecor(room, "Holding Cell Floor And Post", {}, 0, [](MeshBuilder& m) {
        m.Paint(0xB9BEC6).Span({West, 0, South}, {East, 0.012f, North});
        m.Paint(Paints::Steel).Block({East, 0, North}, {0.14f, CeilingHeight, 0.14f});
    });
    AddSign(room, {DoorX, 3.02f, North + 0.04f}, 0, LocalizedString("Prison", "arrivals"), Sprite::Emoji("🚓"), Navy,
            {2, 0.48f});
    AddBench(room, {-25.4f, 0, South + 0.4f}, 0, 4, Paints::Wood);
    // Kept clear of the cell's edges: 0.7 from the sides, 1.3 from the south wall, where the bench
    // stands, and 0.9 from the door.
    registry.spawnArea = &AddVolume(
        room, "Spawn Area", {{West + 0.7f, 0, South + 1.3f}, {East - 0.7f, 0.01f, North - 0.9f}}, GameLayers::Marker);
}

void AddHeightChart(SceneObject& room) {
    SceneObject& chart = AddDecor(room, "Height Chart", {Registry.east - HalfWall, 0, -7.6f}, 270, [](MeshBuilder& m) {
        m.Paint(Paints::White).Block({0, 0, 0.01f}, {1.8f, 2.3f, 0.02f});
        m.Paint(Paints::Ink).Row(9, {0, 0.2f, 0}, [&] { m.Panel({-0.16f, 0.5f, 0.026f}, {1.36f, 0.015f}); });
    });
    // The number is also the height: 170 stands at y = 1.7, on the seventh line, as the lines go
    // from 0.5 to 2.1 in steps of 0.2. This holds while the chart's origin is on the floor.
    for (int centimetres : {90, 130, 170, 210})
        AddLettering(chart, {0.7f, centimetres / 100.0f, 0.03f}, 0, {0.34f, 0.2f}, Paints::Ink).SetNumber(centimetres);
}

void AddArmory(SceneObject& room) {
    constexpr float Spacing = 0.68f;
    // One place fewer than there are weapons in the config, so the rack grows with the list.
    const int places = Count(Configs::Get<ArmoryConfig>().weapons) - 1;
    SceneObject& rack = AddDecor(room, "Armory", {-19.2f, 1.45f, Security.north - HalfWall}, 180, [&](MeshBuilder& m) {
        m.Paint(Paints::Danger).Box({0, 0, 0.03f}, {Spacing * places + 0.26f, 1.4f, 0.06f}, 0.025f);
        m.Glow(0xFFF0C8).Row(places, {Spacing, 0, 0}, [&] {
            // Centres the row: with 4 places the first is at -1.02 and the last at 1.02. The
            // weapon spots below start from the same expression, which keeps them in front of
            // their panels.
            m.Panel({-Spacing * (places - 1) / 2, 0, 0.066f}, {Spacing - 0.08f, 1.22f});
        });
    });
    auto& stand = rack.Add<ArmoryStand>();
    stand.armoryContainers =
        AddSpotRow(rack, "Weapon Place", {-Spacing * (places - 1) / 2, -0.05f, 0.22f}, {Spacing, 0, 0}, places);
    rack.Add<ArmoryController>().armoryStands = {&stand};
}

} // namespace

void FurnishRegistry(PrisonParts& prison) {
    constexpr float South = Registry.south + HalfWall, North = Registry.north - HalfWall;
    constexpr Vec3 Desk{-19.6f, 0, -8.4f};
    SceneObject& room = prison.ObjectOf(Registry);
    RegistryRoomController& registry = *prison.registry;
    registry.playerStartPoint = AddSpot(room, "Player Start", {-20.6f, 0, -3}, 180);
    registry.wayPointContainer = room.AddChild("Way Points");
    registry.registryDoor = &prison.DoorOf(Registry);
    registry.securityDoor = &prison.DoorOf(Security);
    registry.exitDoor = &prison.DoorOf(Exit);
    AddAutoclose(*registry.exitDoor);
    AddHoldingCell(room, registry);

    AddDecor(AddProp(room, "Front Desk", Desk, 0, FrontDeskModel), "Desk Top", {0, 1, 0}, 0, DeskTopModel);
    // The first slot is 1.2 before the desk; the line then runs west, turns near the cell and
    // comes back east. That path is 1.5 + 6.7 + 0.8 + 7.3 = 16.3 long, enough for 20 slots 0.8
    // apart, which take 15.2. Check this sum when moving a corner or adding slots.
    const Spots line = AddSpotPath(
        room, "Queue Slot",
        {Desk + Vec3(0, 0, 1.2f), {Desk.x, 0, -5.7f}, {-26.3f, 0, -5.7f}, {-26.3f, 0, -4.9f}, {-19, 0, -4.9f}}, 0.8f,
        20);
    registry.queueController = &AddQueue(room, line, Desk);
    // Two rows of five, the second shifted by 0.5 so that it doesn't stand straight behind the
    // first.
    AddStandingPoints(*registry.idleStateContext,
                      AddSpotGrid(room, "Standing Point", {-19.6f, 0, -2.2f}, {-1.25f, 0, 0}, 5, {-0.5f, 0, -1.4f}, 2));
    const auto waitAt = [&](Vec3 first, float rowStep, float yaw) {
        return AddSpotGrid(room, "Waiting Point", first, {0, 0, -0.85f}, 4, {rowStep, 0, 0}, 5, yaw);
    };
    registry.toYardCollectionArea =
        &AddCollectionArea(room, waitAt({-18.3f, 0, -2.4f}, -0.8f, 90), *registry.registryDoor, *prison.yard);
    // Its first row leaves a way past the bench.
    registry.toExitIdleContext = &AddCollectionArea(
        room, AddSpotGrid(room, "Waiting Point", {-25.8f, 0, -1.9f}, {0, 0, -0.8f}, 4, {0.8f, 0, 0}, 5, 270),
        *registry.exitDoor, *prison.exitCorridor);
    BuildBrit({{-21.9f, 0, -7.4f}, {-17.3f, 0, -6.6f}, Desk - Vec3(0, 0, 1.05f)});

    for (float x : {-17.4f, -18.05f, -21.6f}) AddProp(room, "Filing Cabinet", {x, 0, South}, 0, FilingCabinetModel);
    AddProp(room, "Plant", {-22.45f, 0, South + 0.4f}, 0, Models::PottedPlant);
    AddProp(room, "Plant", {-16.55f, 0, North - 0.4f}, 0, Models::PottedPlant);
    AddBench(room, {-25.3f, 0, North - 0.4f}, 180, 3, Navy);
    AddHeightChart(room);
    AddDecor(room, "Notices", {Desk.x, 1.85f, South}, 0, Models::NoticeBoard);
    AddDecor(room, "Clock", {Registry.west + HalfWall, 2.7f, -5.3f}, 90, Models::Clock);
    AddPoster(room, {-24.7f, 2.1f, North}, 180, LocalizedString("Prison", "posterWanted"), Sprite::Emoji("🥸"),
              Paints::DarkWood);
    AddPoster(room, {-25.9f, 2.1f, North}, 180, LocalizedString("Prison", "posterKind"), Sprite::Emoji("🤝"),
              Paints::Jumpsuit);
}

void FurnishExitCorridor(PrisonParts& prison) {
    SceneObject& room = prison.ObjectOf(Exit);
    // The middle of the corridor's west end. The waiting area is measured from it, from 1.2 to 4.6
    // along the corridor and 1.3 to both sides.
    const Vec3 end(Exit.west + HalfWall, 0, Exit.Center().z);
    prison.exitCorridor->waitingArea = &AddVolume(
        room, "Waiting Area", {end + Vec3(1.2f, 0, -1.3f), end + Vec3(4.6f, 0.01f, 1.3f)}, GameLayers::Marker);
    // Yaw 90 turns the gate's +z east, down the corridor. The green strip on the floor, from z =
    // 0.1 to 7.5, therefore lies along the corridor, and the sign and plants are children placed
    // in the same space.
    SceneObject& gate = AddDecor(room, "Street Gate", end, 90, [](MeshBuilder& m) {
        m.Paint(Paints::White).Block({}, {2.7f, 2.65f, 0.1f}, 0.03f);
        // Sky and grass meet at 0.7, and the path below narrows up to that same height, so it
        // seems to run to the horizon. The layers step forward from 0.056 to 0.062, since the
        // gate's own face is at 0.05.
        m.Glow(0x9BD6FA)
            .Panel({0, 1.6f, 0.056f}, {2.4f, 1.8f})
            .Glow(Paints::Grass.Shaded(1.15f))
            .Panel({0, 0.35f, 0.056f}, {2.4f, 0.7f});
        m.Glow(0xFFE27A).Disc({0.6f, 1.95f, 0.062f}, 0.28f, Math::Forward, 14);
        m.Glow(0xF1E3BE).Polygon({{-0.7f, 0, 0.062f}, {0.7f, 0, 0.062f}, {0.12f, 0.7f, 0.062f}, {-0.12f, 0.7f, 0.062f}},
                                 Math::Forward);
        m.Paint(Paints::White).Block({0, 0, 0.07f}, {0.1f, 2.5f, 0.04f});
        m.Paint(Paints::Chrome).MirrorX([&] { m.Box({0.62f, 1.05f, 0.11f}, {0.95f, 0.06f, 0.06f}); });
        m.Paint(0x3FAE62).Panel({0, 0.012f, 3.8f}, {1.4f, 7.4f}, Math::Up);
    });
    AddSign(gate, {0, 3.05f, 0}, 0, LocalizedString("Prison", "freedom"), Sprite::Emoji("🌈"), Color::Hex(0x3FAE62));
    for (float x : {-1.72f, 1.72f}) AddProp(gate, "Plant", {x, 0, 0.45f}, 0, Models::PottedPlant);
    AddPoster(room, {-32, 1.8f, Exit.north - HalfWall}, 180, LocalizedString("Prison", "posterGoodbye"),
              Sprite::Emoji("👋"), Paints::Teal);
}

void FurnishSecurityRoom(PrisonParts& prison) {
    SceneObject& room = prison.ObjectOf(Security);
    AddArmory(room);
    // The west wall holds the yard's equipment.
    SceneObject& desk = AddProp(room, "Watch Desk", {Security.east - HalfWall, 0, 3.4f}, 270, [](MeshBuilder& m) {
        m.Paint(Paints::Steel).MirrorX([&] { m.Block({1.05f, 0, 0.38f}, {0.5f, 0.72f, 0.7f}); });
        m.Paint(Paints::Wood).Box({0, 0.75f, 0.4f}, {2.8f, 0.07f, 0.8f}, 0.025f);
        m.Paint(Paints::Ink).Block({0, 0.785f, 0.5f}, {0.7f, 0.03f, 0.24f});
        m.Paint(Paints::Danger).Dome({-0.65f, 0.785f, 0.5f}, {0.08f, 0.07f, 0.08f}, 8);
        m.Paint(Paints::White).Cylinder({0.7f, 0.785f, 0.55f}, {0.7f, 0.9f, 0.55f}, 0.055f, 8);
        m.Paint(Paints::Pink).Torus({1, 0.82f, 0.5f}, 0.07f, 0.038f, Math::Up, 8, 5);
    });
    AddDecor(desk, "Monitors", {0, 1.45f, 0.1f}, 0, [](MeshBuilder& m) {
        const Color pictures[] = {Color::Hex(0x9CD8C8), Color::Hex(0x8FB4E8), Color::Hex(0xB4E39A)};
        // Four columns and two rows. Because 4 % 3 is 1, an upper screen takes the picture after
        // the one below it, so no two side by side or stacked are alike: 0, 1, 2, 0 under 1, 2, 0,
        // 1.
        for (int i = 0; i < 8; ++i)
            m.At({0.66f * (i % 4 - 1.5f), 0.5f * (i / 4), 0}, [&] { MonitorModel(m, pictures[i % 3]); });
    });
    // The south-west corner holds the guitar.
    for (float x : {-22.4f, -21.75f})
        AddProp(room, "Filing Cabinet", {x, 0, Security.north - HalfWall}, 180, FilingCabinetModel);
    AddDecor(room, "Extinguisher", {-20.8f, 1.3f, Security.south + HalfWall}, 0, Models::Extinguisher);
    AddDecor(room, "Rug", {-19.4f, 0.01f, 3.2f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Uniform).Disc({}, 1.3f, Math::Up, 20);
        m.Paint(Paints::Token).Ring({0, 0.005f, 0}, 1.1f, 1.17f).At({}, {90, 0, 0}, [&] {
            m.Extrude({}, Outlines::Star(5, 0.85f, 0.38f), 0.01f);
        });
    });
    BuildBoss({{-17.8f, 0, 3.4f}, {-17.8f, 0, 2.3f}, {-17.9f, 0, 4.8f}});
}

} // namespace Content
