/*
 * Furnishes the hall between the two rows of cells: wall bays with a gallery, roof, pipes, floor
 * lines and a mural, then the cells, the gates lever and the places where prisoners gather. The
 * hall is centred on x = 0, and its cell rows start at z = 0 and go north in steps of CellWidth,
 * which most positions here rely on. FurnishCellBlock fills in controllers that must already
 * exist, including those of the yard, shower and media rooms that the waiting areas lead to.
 */
#include "content/prison/cellblock/CellBlock.h"

#include "content/kit/Furnishings.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/cellblock/CellInterior.h"
#include "content/prison/cellblock/GatesLever.h"
#include "platform/canvas/Label.h"
#include "platform/modelling/Outlines.h"
#include "player/devices/MainGatesLever.h"
#include "world/cells/Cell.h"
#include "world/doors/Door.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace Content {

namespace {

using namespace FloorPlan;

// Inner face of the east wall; its negative is that of the west wall.
constexpr float WallX = Hall.east - HalfWall;
constexpr float GalleryY = 3.25f;
// The gallery's open edge, where the railing stands.
constexpr float GalleryX = WallX - 1.1f;

/// One cell's length of the east side, around its middle: the piers, and above them a gallery with a door.
void BayModel(MeshBuilder& m) {
    // Slab and rails run the full length from -Half to Half and each pier is half of a whole one,
    // so neighbouring bays join without a seam.
    constexpr float Half = CellWidth / 2;
    m.MirrorZ([&] {
        m.Paint(Paints::Teal).Span({WallX - 0.03f, 0, Half - HalfWall - 0.02f}, {WallX + 0.3f, 1.1f, Half});
        m.Paint(Paints::Token).Span({WallX - 0.03f, 1.1f, Half - HalfWall - 0.02f}, {WallX + 0.3f, 1.2f, Half});
        m.Paint(0xFFF3D8).Span({WallX - 0.03f, 1.2f, Half - HalfWall - 0.02f}, {WallX + 0.3f, GalleryY, Half});
    });
    m.Paint(Paints::Chrome).Span({GalleryX, GalleryY - 0.14f, -Half}, {WallX, GalleryY, Half});
    m.Paint(Paints::Teal).Span({GalleryX - 0.05f, GalleryY - 0.2f, -Half}, {GalleryX, GalleryY + 0.06f, Half});
    m.Paint(Paints::Token).Rod({GalleryX, GalleryY + 0.95f, -Half}, {GalleryX, GalleryY + 0.95f, Half}, 0.04f, 5);
    m.Paint(Paints::Steel).Rod({GalleryX, GalleryY + 0.5f, -Half}, {GalleryX, GalleryY + 0.5f, Half}, 0.02f, 4);
    m.Row(3, {0, 0, 1.2f}, [&] { m.Rod({GalleryX, GalleryY, -1.2f}, {GalleryX, GalleryY + 0.95f, -1.2f}, 0.025f, 4); });
    // Turned to face the hall. The door's layers are 0.008 apart in depth so that they don't
    // flicker against each other.
    m.At({WallX - 0.012f, GalleryY, 0}, {0, -90, 0}, [&] {
        m.Paint(Paints::Steel).Panel({-0.7f, 1.08f, 0}, {1.2f, 2.16f});
        m.Paint(Paints::Teal).Panel({-0.7f, 1.04f, 0.008f}, {1.04f, 2.08f});
        m.Paint(Paints::Ink).Panel({-0.7f, 1.6f, 0.016f}, {0.56f, 0.36f});
        m.Paint(Paints::Chrome).Row(3, {0.14f, 0, 0}, [&] { m.Panel({-0.84f, 1.6f, 0.024f}, {0.03f, 0.36f}); });
        m.At({0.85f, 1.85f, 0}, [&] { Models::BarredWindow(m); });
    });
}

void AddRoof(SceneObject& hall) {
    for (int bay = 0; bay < 7; ++bay) {
        AddDecor(hall, "Skylight", {0, Hall.height, CellWidth * (bay + 0.5f)}, 0, [bay](MeshBuilder& m) {
            // The beam lies on the border with the previous bay, so the first bay has none and
            // seven skylights get six beams.
            if (bay > 0) m.Paint(Paints::Teal).Box({0, -0.17f, -CellWidth / 2}, {2 * WallX, 0.34f, 0.2f});
            m.Paint(Paints::White).Box({0, -0.02f, 0}, {2.7f, 0.04f, 2.3f});
            m.Glow(0xA6DBFB).MirrorXZ([&] { m.Panel({0.63f, -0.05f, 0.53f}, {1.16f, 0.96f}, -Math::Up); });
        });
    }
    AddDecor(hall, "Pipes", {}, 0, [](MeshBuilder& m) {
        constexpr float North = Hall.north - HalfWall - 0.12f;
        // The second pipe follows the same route 0.22 further in, both sideways and in height, so
        // the two stay parallel round the bends without crossing. Its valve wheel ends up higher,
        // at 1.83 against 1.5.
        for (const auto& [inset, color] : {std::pair{0.0f, Paints::Danger}, std::pair{0.22f, Paints::Blue}}) {
            m.Paint(color).Tube(Outlines::Bent({{0.11f - inset, 0, North},
                                                {0.11f - inset, 4.1f - inset, North},
                                                {0.12f - WallX, 4.1f - inset, North},
                                                {0.12f - WallX, 4.1f - inset, CellRowLength + 0.5f},
                                                {-WallX - 0.1f, 4.1f - inset, CellRowLength + 0.5f}},
                                               0.25f),
                                0.06f);
            m.Paint(Paints::Token)
                .Torus({0.11f - inset, 1.5f + inset * 1.5f, North - 0.1f}, 0.1f, 0.02f, Math::Forward, 8, 4);
        }
    });
}

void AddFloorLines(SceneObject& hall) {
    AddDecor(hall, "Floor Lines", {0, 0.008f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Token).MirrorX([&] {
            m.Panel({WallX - 0.85f, 0, CellRowLength / 2 + 0.1f}, {0.12f, CellRowLength - 0.2f}, Math::Up);
        });
        m.Paint(0x6FB0AB).Panel({0, 0, 11}, {1.5f, 21.4f}, Math::Up);
        // The side strips start at x = 0.75 either way, just where the middle strip ends. All lie
        // at one height, so an overlap would flicker.
        m.Paint(0x7CC5E2).Panel({-2.75f, 0, 21.5f}, {4, 0.4f}, Math::Up);
        m.Paint(0xA98BD6).Panel({2.75f, 0, 21.5f}, {4, 0.4f}, Math::Up);
        // Arrows with their tips towards lower z, pointing south to the yard. They lie 0.006 above
        // the strip to stay visible on it.
        m.Paint(Paints::White).Row(6, {0, 0, 3.6f}, [&] {
            m.MirrorX([&] {
                m.Polygon({{0, 0.006f, 1.5f}, {0.42f, 0.006f, 1.95f}, {0.42f, 0.006f, 2.2f}, {0, 0.006f, 1.75f}},
                          Math::Up);
            });
        });
    });
}

/// A sun whose face is the clock, rising over the way to the yard.
void MuralModel(MeshBuilder& m) {
    // Decorate hangs the clock at 4.75, which is the mural's 3.65 plus this 1.1. Move one and the
    // other must follow, or the sun loses its face.
    constexpr Vec3 Sun{0, 1.1f, 0};
    m.Glow(Color::Hex(0x9ED5F2), 0.6f).Panel({0, 1.15f, 0}, {2 * WallX, 2.3f});
    m.Glow(Paints::Token, 0.8f).At(Sun, [&] {
        m.Disc({0, 0, 0.006f}, 0.78f, Math::Forward, 20);
        m.Around(
            12,
            [&] {
                m.Polygon({{-0.15f, 0.84f, 0.006f}, {0.15f, 0.84f, 0.006f}, {0, 1.14f, 0.006f}}, Math::Forward);
            },
            Math::Forward);
    });
    m.MirrorX([&] {
        m.Glow(Color::Hex(0x9ACF78), 0.6f)
            .Push({3.3f, 0, 0.01f}, {}, {1.5f, 0.95f, 1})
            .Extrude({}, Outlines::Arc({}, 1, 0, 180), 0.004f)
            .Pop();
        m.Glow(Paints::Grass, 0.6f)
            .Push({1.9f, 0, 0.018f}, {}, {1.4f, 0.5f, 1})
            .Extrude({}, Outlines::Arc({}, 1, 0, 180), 0.004f)
            .Pop();
        m.Glow(Paints::White, 0.8f);
        for (int puff = -1; puff <= 1; ++puff)
            m.Extrude({2.3f + 0.32f * puff, 1.5f, 0.008f}, Outlines::Arc({}, puff ? 0.22f : 0.33f, 0, 180, 6), 0.004f);
    });
    m.Paint(Paints::Teal).Box({0, 0, 0.02f}, {2 * WallX, 0.12f, 0.04f});
}

void Decorate(SceneObject& hall) {
    constexpr float South = Hall.south + HalfWall, North = Hall.north - HalfWall;
    for (int bay = 0; bay < CellCount / 2; ++bay) {
        // Half of the cells are on each side. The bay is modelled for the east, and turning it by
        // 180 degrees about the hall's middle line gives the west side of the same stretch.
        for (float yaw : {0.0f, 180.0f}) AddDecor(hall, "Bay", {0, 0, CellWidth * (bay + 0.5f)}, yaw, BayModel);
    }
    AddRoof(hall);
    AddFloorLines(hall);
    AddDecor(hall, "Sunrise Mural", {0, 3.65f, South + 0.012f}, 0, MuralModel);
    AddDecor(hall, "Clock", {0, 4.75f, South + 0.02f}, 0,
             [](MeshBuilder& m) { Models::Clock(m.Push({}, {}, Vec3(2))); });
    AddDecor(hall, "Extinguisher", {-4.2f, 1.25f, South}, 0, Models::Extinguisher);
    AddDecor(hall, "Camera", {-4.1f, 2.6f, South}, 0, Models::SecurityCamera);
    AddDecor(hall, "Vent", {2.6f, 2.95f, South}, 0, Models::Vent);
    AddLettering(hall, {0, 5.05f, North - 0.02f}, 180, {6, 1.3f}, Paints::Teal)
        .SetText(LocalizedString("Prison", "blockName"));
    AddPoster(hall, {-4.1f, 2.2f, North}, 180, LocalizedString("Prison", "posterWash"), Sprite::Emoji("🧼"),
              Paints::Blue);
    AddPoster(hall, {4.1f, 2.2f, North}, 180, LocalizedString("Prison", "posterKind"), Sprite::Emoji("🤝"),
              Paints::Jumpsuit);
}

} // namespace

void FurnishCellBlock(PrisonParts& prison) {
    SceneObject& hall = prison.ObjectOf(Hall);
    CellsRoomController& room = *prison.cellsRoom;
    Decorate(hall);
    room.playerStartPoint = AddSpot(hall, "Player Start", {0, 0, 9.5f}, 180);
    room.mainGatesLever = &AddGatesLever(hall, {3.9f, 0, Hall.south + HalfWall}, 0);
    // Cells are numbered from 1. Each cell and its door are appended in the same pass, so both
    // lists run in number order, and the lever must be in place before the loop to receive the
    // doors.
    for (int number = 1; number <= CellCount; ++number) {
        Cell& cell = AddCell(hall, number);
        prison.controller->allCells.push_back(&cell);
        room.mainGatesLever->doors.push_back(cell.cellDoor);
    }

    PrisonerIdleStateContext& idle = *room.idleStateContext;
    // Ten places along each side at x = -2.3 and 2.3, from z = 3.4 to 15.55, leaving the middle to
    // the chat circles and the four points below.
    AddStandingPoints(idle, AddSpotGrid(hall, "Standing Point", {-2.3f, 0, 3.4f}, {0, 0, 1.35f}, 10, {4.6f, 0, 0}, 2));
    AddStandingPoints(idle, AddSpotGrid(hall, "Standing Point", {-1.1f, 0, 10.6f}, {0, 0, 2.2f}, 2, {2.2f, 0, 0}, 2));
    AddChatCircle(idle, {0, 0, 7.2f}, true);
    AddChatCircle(idle, {0, 0, 15.2f}, false);

    // Four places to a row and five rows, so each area holds twenty.
    const auto waitAt = [&](Vec3 first, Vec3 step, Vec3 rowStep, float yaw) {
        return AddSpotGrid(hall, "Waiting Point", first, step, 4, rowStep, 5, yaw);
    };
    room.toYardIdleContext = &AddCollectionArea(hall, waitAt({-1.5f, 0, 2.2f}, {1, 0, 0}, {0, 0, 0.9f}, 180),
                                                prison.DoorOf(Hall), *prison.yard);
    // The rows start near the west side and step back east to x = 0.2. Those for the media room
    // start in the east and step west to 0.4, so the two groups stop just short of each other.
    room.toShowerIdleContext = &AddCollectionArea(hall, waitAt({-3, 0, 20.9f}, {0, 0, 0.8f}, {0.8f, 0, 0}, 270),
                                                  prison.DoorOf(Shower), *prison.shower);
    room.toMediaIdleContext = &AddCollectionArea(hall, waitAt({3.2f, 0, 19.35f}, {0, 0, 0.9f}, {-0.7f, 0, 0}, 90),
                                                 prison.DoorOf(Media), *prison.media);
}

} // namespace Content
