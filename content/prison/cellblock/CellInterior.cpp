/*
 * Builds one cell from its number and fills in its Cell component. AddCell places the cell's
 * object in the hall, hangs a frame from it whose zero is back at the bars, and hands that frame
 * to the helpers for shell, front, bed spots and litter; these add parts and colliders and store
 * pointers to them in the Cell. The model functions just draw into a MeshBuilder. The number also
 * picks colours, chalk marks and litter, so cells differ without data of their own. The object has
 * to be placed before the helpers run, because some of them work out world positions.
 */
#include "content/prison/cellblock/CellInterior.h"

#include "content/kit/Doors.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Masonry.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/FloorPlan.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/Label.h"
#include "platform/core/Random.h"
#include "platform/rendering/OcclusionPortal.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/cells/Cell.h"
#include "world/cells/CellNeedsBlocker.h"
#include "world/cells/TrashController.h"
#include "world/construction/Building.h"
#include "world/doors/Door.h"

namespace Content {

namespace {

using namespace FloorPlan;

// In the cell's own space: the bars are at z = 0, and +z leads in.
constexpr float SideX = CellWidth / 2 - HalfWall;
// The beds, the toilet and the back wall's solid are measured from this inner face, so a change of
// depth moves them together.
constexpr float BackZ = CellDepth - HalfWall;
constexpr float DoorX = -0.35f;
// The bed on the +x side; the other is its mirror image. Its middle is 1.07 from the back wall and
// its solid is 2.1 long, which leaves 1.07 - 1.05 = 0.02 free.
constexpr Vec3 FirstBed{1.22f, 0, BackZ - 1.07f};
constexpr Vec3 Toilet{0, 0, BackZ - 0.47f};
/// The cell's object is on open floor, because prisoners walk to it.
constexpr Vec3 Origin{0, 0, 1.3f};

// Chosen by number modulo the five entries: cell 1 gets Danger, and cell 5 wraps round to Blue.
constexpr Color Accents[] = {Paints::Blue, Paints::Danger, Paints::Money, Paints::Purple, Paints::Jumpsuit};

/// Around its middle, with the feet towards +z.
void BedModel(MeshBuilder& m, Color blanket) {
    m.Paint(Paints::Steel).Box({0, 0.29f, 0}, {0.84f, 0.08f, 2.04f});
    m.MirrorX([&] {
        m.Rod({0.39f, 0, 1.02f}, {0.39f, 0.58f, 1.02f}, 0.035f, 5)
            .Rod({0.39f, 0, -1.02f}, {0.39f, 0.85f, -1.02f}, 0.035f, 5);
    });
    m.Box({0, 0.58f, 1.02f}, {0.86f, 0.07f, 0.07f}).Box({0, 0.76f, -1.02f}, {0.86f, 0.2f, 0.07f});
    // The white box covers the head half alone, from z -0.98 to -0.02. The blanket runs from -0.27
    // to 0.99 and has no mattress under the rest of it.
    m.Paint(Paints::White).Box({0, 0.4f, -0.5f}, {0.78f, 0.17f, 0.96f});
    m.Box({0, 0.52f, -0.75f}, {0.56f, 0.12f, 0.36f}, 0.06f);
    m.Paint(blanket).Box({0, 0.41f, 0.36f}, {0.83f, 0.2f, 1.26f}, 0.05f);
    m.Paint(Color::Lerp(blanket, Paints::White, 0.7f)).Box({0, 0.42f, -0.22f}, {0.84f, 0.2f, 0.18f});
}

/// Around the middle of its bowl.
void ToiletModel(MeshBuilder& m) {
    // Pairs of radius and height. The outline climbs the outside to the rim at 0.45, then turns
    // down inside to 0.33, which hollows the bowl.
    m.Paint(Paints::White)
        .Lathe({}, {{0.17f, 0}, {0.14f, 0.18f}, {0.25f, 0.36f}, {0.26f, 0.45f}, {0.17f, 0.45f}, {0.12f, 0.33f}}, 9);
    m.Box({0, 0.66f, -0.36f}, {0.5f, 0.46f, 0.22f}, 0.04f).Block({0, 0, -0.3f}, {0.22f, 0.44f, 0.3f});
    // The bowl's radius is about 0.128 at this height, so a disc of 0.14 runs slightly into its
    // side and leaves no gap round the water.
    m.Paint(Paints::Glass).Disc({0, 0.35f, 0}, 0.14f, Math::Up, 9);
    m.Paint(Paints::Steel).Box({0.15f, 0.8f, -0.24f}, {0.1f, 0.03f, 0.03f});
    m.Paint(Paints::White).Cylinder({0.42f, 0.72f, -0.39f}, {0.56f, 0.72f, -0.39f}, 0.07f, 6);
}

void FurnitureModel(MeshBuilder& m, int number) {
    const Color accent = Accents[number % std::size(Accents)];
    m.MirrorX([&] { m.At(FirstBed, {0, 180, 0}, [&] { BedModel(m, accent); }); });
    m.At(Toilet, {0, 180, 0}, [&] { ToiletModel(m); });
    m.Paint(accent.Shaded(0.85f)).Disc({0, 0.01f, 1.5f}, 0.62f, Math::Up, 14);
    m.Paint(Color::Lerp(accent, Paints::White, 0.6f)).Ring({0, 0.016f, 1.5f}, 0.4f, 0.48f, Math::Up, 14);
    m.At({SideX, 1.65f, 2.4f}, {0, -90, 0}, [&] {
        m.Paint(Paints::Wood).Box({0, 0, 0.11f}, {0.9f, 0.04f, 0.22f});
        for (int book = 0; book < 3; ++book) {
            // Starts one past the cell's own accent, and three steps in a list of five never come
            // back to it: cell 4 is Jumpsuit and gets books in Blue, Danger and Money.
            m.Paint(Accents[(number + book + 1) % std::size(Accents)]);
            m.Block({0.08f * book - 0.32f, 0.02f, 0.1f}, {0.07f, 0.26f - 0.03f * book, 0.17f});
        }
        m.Paint(Paints::Chrome).Cylinder({0.25f, 0.02f, 0.11f}, {0.25f, 0.14f, 0.11f}, 0.05f, 6);
    });
    m.At({0.006f - SideX, 1.55f, 2.9f}, {0, 90, 0}, [&] {
        // Days, chalked up in fives.
        m.Paint(Paints::Steel).Row(1 + number % 3, {0.3f, -0.04f, 0}, [&] {
            m.Row(4, {0.05f, 0, 0}, [&] { m.Panel({}, {0.014f, 0.2f}); });
            m.At({0.075f, 0, 0}, {0, 0, 60}, [&] { m.Panel({}, {0.014f, 0.26f}); });
        });
    });
    m.ShadeNearFloor(0.4f, 0.18f);
}

// Walls and furniture become two meshes, because the Cell keeps a renderer and an unbuilt material
// for each. The solids are written out by hand, so a model that changes size needs its box changed
// too.
void AddShell(SceneObject& frame, Cell& cell, int number) {
    const Color accent = Accents[number % std::size(Accents)];
    const WallStyle style{Color::Lerp(accent, Paints::Plaster, 0.5f), Paints::White, Color::Hex(0xF0EADB)};
    MeshBuilder m;
    FloorModel(m, {-CellWidth / 2, 0, CellWidth, CellDepth},
               {FloorPattern::Slabs, Color::Hex(0xD5CFC2), Color::Hex(0xC6C0B3)});
    // The strip starts half a wall before the bars; -HalfWall + CellDepth is BackZ, so it ends at
    // the back wall's inner face.
    CeilingModel(m, {-SideX, -HalfWall, 2 * SideX, CellDepth}, CellHeight, Paints::Plaster);
    m.MirrorX([&] { m.At({SideX, 0, 0}, {0, -90, 0}, [&] { WallModel(m, 0, BackZ, CellHeight, style); }); });
    m.At({0, 0, BackZ}, {0, 180, 0}, [&] {
        WallModel(m, -SideX, SideX, CellHeight, style);
        m.At({0, 2.15f, 0}, [&] { Models::BarredWindow(m); });
    });
    m.Glow(Paints::Lamplight).Box({0, CellHeight - 0.03f, 2}, {0.7f, 0.06f, 0.24f});
    cell.insideWallsRenderer = &m.AddTo(frame.AddChild("Walls"));
    cell.objectsInsideRenderer = &AddPart(frame, "Furniture", {}, 0, [&](MeshBuilder& model) {
                                      FurnitureModel(model, number);
                                  }).Get<MeshRenderer>();
    cell.objectsInsideNonBuiltMaterial = cell.insideWallsNonBuiltMaterial = UnbuiltMaterial();

    AddSolid(frame, {{-CellWidth / 2, -0.5f, 0}, {CellWidth / 2, 0, CellDepth}});
    AddSolid(frame, {{-CellWidth / 2, CellHeight, 0}, {CellWidth / 2, CellHeight + 0.3f, CellDepth}});
    AddSolid(frame, {{-CellWidth / 2, 0, BackZ}, {CellWidth / 2, CellHeight, CellDepth}});
    // Reaches 0.47 behind the bowl's middle, which is exactly BackZ, so no slit is left before the
    // wall.
    AddSolid(frame, {Toilet - Vec3(0.25f, 0, 0.18f), Toilet + Vec3(0.25f, 0.45f, 0.47f)});
    for (float side : {-1.0f, 1.0f}) {
        AddSolid(frame, {{side * SideX, 0, -HalfWall}, {side * CellWidth / 2, CellHeight, CellDepth}});
        const Vec3 bed = FirstBed * Vec3(side, 1, 1);
        AddSolid(frame, Bounds::Around(bed + Vec3(0, 0.25f, 0), {0.84f, 0.5f, 2.1f}));
        AddFloorShadow(frame, {0.84f, 2.1f}, bed);
    }

    // Worked out once in world space from where the frame stands now; moving the cell afterwards
    // would leave it behind.
    const Bounds zone =
        TransformBounds({{-CellWidth / 2, -1, 0}, {CellWidth / 2, CellHeight, CellDepth}}, frame.LocalToWorld());
    frame.Add<RenderZone>().bounds = zone;
    frame.Add<OcclusionPortal>().size = {CellWidth, CellHeight};
}

// Closes the front at z = 0 with the door, bars on both sides of it and bars above it. The door's
// edges are derived from DoorX, so the bars follow when the door moves.
void AddFront(SceneObject& frame, Cell& cell, int number) {
    constexpr float DoorLeft = DoorX - DoorWidth / 2, DoorRight = DoorX + DoorWidth / 2;
    cell.cellDoor = &AddDoor(frame, {DoorX, 0, 0}, 0,
                             {fmt::format("Cell {}", number), DoorKind::Bars, DoorLock::Locked, Paints::Teal});
    AddBars(frame, {-SideX, 0, 0}, {DoorLeft, 0, 0}, CellHeight);
    AddBars(frame, {DoorRight, 0, 0}, {SideX, 0, 0}, CellHeight);
    AddBars(frame, {DoorLeft, 0, 0}, {DoorRight, 0, 0}, CellHeight, DoorHeight + 0.12f);
    AddDecor(frame, "Number Plate", {DoorX, 2.76f, -0.06f}, 180, [](MeshBuilder& m) {
        m.Paint(Paints::Token).Box({}, {0.52f, 0.4f, 0.05f});
    });
    AddLettering(frame, {DoorX, 2.76f, -0.095f}, 180, {0.5f, 0.42f}, Paints::Ink).SetNumber(number);

    cell.closedObject = &AddPart(frame, "Closed Off", {}, 0, [](MeshBuilder& m) {
        for (float tilt : {-24.0f, 24.0f}) {
            // Tilts of -24 and 24 give depths of 0.076 and 0.124, so the crossed tapes do not
            // share a plane. Without the matching Pop, the second tape and the crate would inherit
            // the tilt.
            m.Push({0, 1.4f, 0.1f + tilt / 1000}, {0, 0, tilt});
            for (int stripe = 0; stripe < 12; ++stripe) {
                m.Paint(stripe % 2 ? Paints::Ink : Paints::Token)
                    .Panel({0.3f * stripe - 1.65f, 0, 0}, {0.3f, 0.16f}, -Math::Forward);
            }
            m.Pop();
        }
        m.At({1.05f, 0, 0.7f}, {0, 20, 0}, [&] { Models::Crate(m); }).At({-0.7f, 0, 0.6f}, [&] {
            Models::TrafficCone(m);
        });
    });
}

void LitterModel(MeshBuilder& m, int kind) {
    switch (kind % 5) {
        case 0: m.Paint(Paints::White).Faceted().Ellipsoid({0, 0.07f, 0}, {0.1f, 0.075f, 0.085f}, 5); break;
        case 1:
            m.Paint(Paints::Danger).Cylinder({-0.09f, 0.055f, 0}, {0.09f, 0.055f, 0}, 0.05f, 7);
            m.Paint(Paints::Chrome).Cylinder({-0.1f, 0.055f, 0}, {0.1f, 0.055f, 0}, 0.04f, 7);
            break;
        case 2:
            m.Paint(Paints::Token).Around(3, [&] {
                m.Tube({{0, 0.11f, 0}, {0.04f, 0.04f, 0}, {0.17f, 0.025f, 0}}, {0.015f, 0.035f, 0.012f}, 4);
            });
            break;
        case 3:
            m.Paint(0x8A7443).Disc({0, 0.022f, 0}, 0.2f, Math::Up, 8).Disc({0.2f, 0.022f, 0.1f}, 0.1f, Math::Up, 7);
            break;
        default:
            m.Paint(Paints::Blue).Tube({{-0.14f, 0.035f, 0}, {0.05f, 0.035f, 0}, {0.11f, 0.035f, 0.11f}}, 0.04f, 5);
            m.Paint(Paints::White).Cylinder({-0.18f, 0.035f, 0}, {-0.12f, 0.035f, 0}, 0.045f, 5);
    }
}

// Lays ten hidden pieces in two rows of five behind the bars. The random stream is seeded with the
// cell's number, not the time, so the scatter belongs to the cell.
TrashController& AddLitter(SceneObject& frame, int number) {
    auto& trash = frame.AddChild("Litter").Add<TrashController>();
    RandomStream random(number);
    for (int piece = 0; piece < 10; ++piece) {
        const Vec3 place(0.62f * (piece % 5 - 2) + random.Range(-0.12f, 0.12f), 0,
                         0.5f + 0.65f * (piece / 5) + random.Range(0.0f, 0.3f));
        // Steps of 3 modulo 5 give five different kinds in a row, and piece / 5 shifts the second
        // row by one, so no piece has its own kind behind it. In cell 1 the rows are 1, 4, 2, 0, 3
        // and 2, 0, 3, 1, 4.
        trash.trashes.push_back(&AddDecor(trash.Node(), "Piece", place, random.Range(0.0f, 360.0f),
                                          [&](MeshBuilder& m) { LitterModel(m, piece * 3 + piece / 5 + number); }));
        trash.trashes.back()->SetActive(false);
    }
    return trash;
}

// Fills four lists in step: index 0 is the +x bed in each of them and index 1 the -x bed. Adding
// to one list alone would break the pairing.
void AddBedSpots(SceneObject& frame, Cell& cell) {
    for (float side : {1.0f, -1.0f}) {
        const Vec3 bed = FirstBed * Vec3(side, 1, 1);
        cell.freeTransform.push_back(&AddSpot(frame, "Free Spot", {side * 0.75f + 0.1f, 0, -1.5f}, 180));
        cell.prisonerTransform.push_back(&AddSpot(frame, "Standing Spot", bed - Vec3(side * 0.85f, 0, 0), -side * 90));
        cell.layingTransforms.push_back(&AddSpot(frame, "Lying Spot", bed, 180));
        // The rest state moves this one back along the world's z.
        SceneObject& layDown = AddSpot(frame, "Lie-Down Spot", bed, 180);
        layDown.SetPosition(layDown.Position() + Vec3(0, 0, side * 0.4f));
        cell.layDownTransforms.push_back(&layDown);
    }
}

} // namespace

Cell& AddCell(SceneObject& hall, int number) {
    const Doorway front = CellFront(number);
    // The offset is turned with the doorway: at a yaw of 90, 1.3 along z becomes 1.3 along x.
    SceneObject& object = AddSpot(hall, fmt::format("Cell {}", number),
                                  front.position + Math::Euler(0, front.yaw, 0) * Origin, front.yaw);
    // Takes the offset off again, so z = 0 in the frame is the line of the bars.
    SceneObject& frame = object.AddChild("Frame", -Origin);
    auto& cell = object.Add<Cell>();
    AddShell(frame, cell, number);
    AddFront(frame, cell, number);
    AddBedSpots(frame, cell);
    cell.toiletObjectTransform = &AddSpot(frame, "Toilet", Toilet, 180);
    cell.toiletTargetTransform = &AddSpot(frame, "Toilet Spot", Toilet - Vec3(0, 0, 0.5f));
    cell.toiletAudioSource = &AddSound(*cell.toiletObjectTransform, "Toilet Flush");
    cell.trashController = &AddLitter(frame, number);
    cell.offScreenTarget = AddMarker(object, {0, 1.5f, 0});
    // Begins 0.45 behind the bars, so the doorway itself is outside it.
    AddVolume(frame, "Entrance Volume", {{-SideX, 0, 0.45f}, {SideX, CellHeight, BackZ}}, GameLayers::CellEntrance);

    cell.needsBlocker = &object.Add<CellNeedsBlocker>();
    cell.needsBlocker->cell = &cell;
    cell.needsBlocker->cellBasedNeeds = {NeedsTypes::CleanUp, NeedsTypes::Toilet, NeedsTypes::ToiletPee,
                                         NeedsTypes::Rest};
    // Both points are written in the frame's space, and subtracting Origin moves them to the
    // object's: z -0.8 becomes -2.1, which is still 0.8 outside the bars.
    cell.building = &AddBuilding(object, fmt::format("cell_{}", number), Vec3(0.4f, 1.6f, -0.8f) - Origin,
                                 Vec3(0.9f, 1.9f, -3.9f) - Origin, {0, 1.2f, 0});
    return cell;
}

} // namespace Content
