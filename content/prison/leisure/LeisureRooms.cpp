/*
 * Furnishes five rooms that can be bought. OfferForSale registers a room as a building and hands
 * back a spot at its doorway, and the furnishing functions place their props in that spot's space,
 * x across and z into the room, so they work whichever way the room faces. Back and Side are the
 * inner faces of the walls in that space; their numbers must agree with the floor plan. The buffet
 * goes a step further and hands its renderers to a Buffet component, sorted by surface.
 */
#include "content/prison/leisure/LeisureRooms.h"

#include "content/kit/Furnishings.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/yard/FacilityModels.h"
#include "platform/core/Lists.h"
#include "platform/modelling/Outlines.h"
#include "world/doors/Door.h"
#include "world/facilities/Buffet.h"
#include "world/furniture/AlarmButton.h"
#include "world/rooms/BuildablePrisonRoom.h"

namespace Content {

namespace {

using FloorPlan::HalfWall;
using FloorPlan::Room;

// The slot machines index this up to 4 and the roulette chips up to 3 without wrapping, so it must
// keep at least five colours.
constexpr Color Brights[] = {Paints::Danger, Paints::Token, Paints::Money, Paints::Blue, Paints::Pink};

/// Makes the room buyable, and gives a space for its furniture: the doorway is its origin, and +z leads in.
SceneObject& OfferForSale(PrisonParts& prison, const Room& room, const std::string& id) {
    SceneObject& object = prison.ObjectOf(room);
    SceneObject& inside = AddSpot(object, "Inside", room.entrance.position, room.entrance.yaw);
    // Negative z is outside the doorway, so the first two points lie 1.2 and 6.8 in front of the
    // room and the third is above the door. TransformPoint takes them out of the doorway's space.
    AddBuilding(object, id, inside.TransformPoint({0, 1.6f, -1.2f}), inside.TransformPoint({1.2f, 2.6f, -6.8f}),
                inside.TransformPoint({0, 2.9f, 0}));
    // A room without a LockedPrisonRoom gives null here and gets no button. The button sits beside
    // the doorway on the outer face of the wall, turned 180 to look away from the room.
    if (auto* locked = object.Find<LockedPrisonRoom>())
        locked->beepButton = &AddAlarmButton(inside, {1.25f, 1.35f, -HalfWall}, 180);
    return inside;
}

// The front is +z and the top ends at 1.01, the height at which glasses and cakes are set. Slats
// stand 0.4 apart and their count is rounded down: a length of 4.6 gives 11, from x = -2.05 to
// 1.95, inside a body that ends at 2.25. They lie 0.005 before the body's face so that the two
// don't flicker.
void CounterModel(MeshBuilder& m, float length, Color body, Color top) {
    m.Paint(body).Block({}, {length - 0.1f, 0.94f, 0.6f});
    m.Paint(body.Shaded(0.82f)).Row(static_cast<int>(length / 0.4f), {0.4f, 0, 0}, [&] {
        m.Panel({0.25f - length / 2, 0.5f, 0.305f}, {0.16f, 0.7f});
    });
    m.Paint(top).Box({0, 0.97f, 0}, {length, 0.08f, 0.76f}, 0.03f);
}

void RoundTableModel(MeshBuilder& m, Color top) {
    m.Paint(Paints::Ink).Lathe({}, {{0.3f, 0}, {0.05f, 0.08f}, {0.05f, 0.95f}}, 8);
    m.Paint(top).Cylinder({0, 0.94f, 0}, {0, 1, 0}, 0.48f, 14, 0.02f);
}

// The profile gives radius and height, and its last point at radius 0 closes the top. The label is
// 0.003 wider than the glass, or it would be hidden inside.
void BottleModel(MeshBuilder& m, Color color) {
    m.Paint(color).Lathe({}, {{0.055f, 0}, {0.055f, 0.19f}, {0.02f, 0.26f}, {0.02f, 0.34f}, {0, 0.34f}}, 6);
    m.Paint(Paints::White).Rod({0, 0.06f, 0}, {0, 0.14f, 0}, 0.058f, 6);
}

void CandleStandModel(MeshBuilder& m) {
    m.Paint(Paints::Token)
        .Lathe({}, {{0.2f, 0}, {0.03f, 0.12f}, {0.03f, 1.3f}}, 6)
        .Box({0, 1.3f, 0}, {0.56f, 0.04f, 0.06f});
    // Row steps on from the first copy, so starting at -0.24 puts the candles at -0.24, 0 and
    // 0.24.
    m.Row(3, {0.24f, 0, 0}, [&] {
        m.Paint(Paints::White).Cylinder({-0.24f, 1.3f, 0}, {-0.24f, 1.55f, 0}, 0.035f, 6);
        m.Glow(0xFFB13C).Ellipsoid({-0.24f, 1.61f, 0}, {0.028f, 0.06f, 0.028f}, 5);
    });
}

void FurnishChurch(SceneObject& inside) {
    constexpr float Back = 10 - HalfWall, Side = 4 - HalfWall;
    AddDecor(inside, "Aisle And Windows", {}, 0, [](MeshBuilder& m) {
        // The two panels lie at slightly different heights, since in one plane they would flicker.
        // The upper one is 0.2 narrower, which leaves an edge of 0.1 on both sides.
        m.Paint(Paints::Token).Panel({0, 0.012f, 4.3f}, {1.5f, 8}, Math::Up);
        m.Paint(0xB5384A).Panel({0, 0.018f, 4.3f}, {1.3f, 8}, Math::Up);
        m.At({0, 3.6f, Back}, {0, 180, 0}, [&] {
            Models::RoseWindow(m.Push({}, {}, Vec3(1.4f)));
            m.Pop();
        });
        m.MirrorX([&] {
            // Windows stand at z = 2.2, 5 and 7.8. The posts below start at 0.8 with the same
            // step, so a post falls halfway between two windows.
            m.Row(3, {0, 0, 2.8f}, [&] { m.At({Side, 2.8f, 2.2f}, {0, -90, 0}, [&] { Models::StainedWindow(m); }); });
            m.Paint(Paints::DarkWood).Row(4, {0, 0, 2.8f}, [&] {
                m.Block({Side - 0.08f, 0, 0.8f}, {0.16f, 5, 0.24f})
                    .Beam({Side, 3.7f, 0.8f}, {Side - 1.5f, 5.05f, 0.8f}, {0.2f, 0.2f});
            });
        });
    });
    for (float x : {-2.2f, 2.2f}) {
        for (float z : {2.4f, 4.1f, 5.8f}) AddBench(inside, {x, 0, z}, 0, 3, Paints::DarkWood.Shaded(1.25f));
        AddProp(inside, "Candles", {x * 0.8f, 0, 8.8f}, 0, CandleStandModel);
    }
    AddProp(inside, "Altar", {0, 0, 8.6f}, 180, [](MeshBuilder& m) {
        m.Paint(Paints::Plaster).Block({}, {1.8f, 0.9f, 0.8f}, 0.03f);
        m.Paint(Paints::White).Box({0, 0.92f, 0}, {2.05f, 0.16f, 0.95f}, 0.03f);
        // The cloth is 0.02 deeper than the slab and ends 0.01 above it, so it shows over the top
        // and down both faces.
        m.Paint(Paints::Purple).Box({0, 0.7f, 0}, {0.6f, 0.62f, 0.97f});
        m.Paint(Paints::Token).Block({0, 1, 0}, {0.07f, 0.75f, 0.07f}).Box({0, 1.53f, 0}, {0.42f, 0.07f, 0.07f});
        m.Lathe({0.65f, 1, 0},
                {{0.08f, 0}, {0.015f, 0.04f}, {0.015f, 0.12f}, {0.09f, 0.2f}, {0.09f, 0.28f}, {0, 0.22f}}, 8);
        m.Paint(Paints::Danger).Block({-0.62f, 1, 0.05f}, {0.3f, 0.07f, 0.38f});
    });
    AddProp(inside, "Organ", {-2.95f, 0, Back - 0.35f}, 180, [](MeshBuilder& m) {
        m.Paint(Paints::DarkWood).Block({}, {1.4f, 1.2f, 0.6f}, 0.03f);
        m.Paint(Paints::White).Box({0, 0.85f, 0.36f}, {1.2f, 0.06f, 0.2f});
        m.Paint(Paints::Chrome);
        for (int pipe = -3; pipe <= 3; ++pipe)
            m.Cylinder({0.18f * pipe, 1.2f, 0}, {0.18f * pipe, 3.3f - 0.35f * std::abs(pipe), 0}, 0.075f, 6);
    });
}

void FurnishBar(SceneObject& inside) {
    constexpr float Back = 8 - HalfWall;
    AddProp(inside, "Counter", {0, 0, 5.9f}, 180, [](MeshBuilder& m) {
        CounterModel(m, 4.6f, Color::Hex(0x2F7D5B), Paints::Wood);
        for (int i = 0; i < 3; ++i) {
            m.Paint(Brights[i]).Cone({1.3f * i - 1.1f, 1.12f, 0.1f}, {1.3f * i - 1.1f, 1.24f, 0.1f}, 0.01f, 0.1f, 7);
            m.Paint(Paints::White)
                .Cone({1.3f * i - 1.1f, 1.01f, 0.1f}, {1.3f * i - 1.1f, 1.14f, 0.1f}, 0.05f, 0.008f, 6);
        }
        m.Paint(Paints::Token).Row(2, {0.25f, 0, 0}, [&] {
            m.Tube(Outlines::Bent({{-1.9f, 1, 0}, {-1.9f, 1.4f, 0}, {-1.9f, 1.36f, -0.2f}}, 0.1f), 0.03f);
        });
    });
    AddDecor(inside, "Bottles", {0, 1.35f, Back}, 180, [](MeshBuilder& m) {
        m.Glow(0xFFDFA0).Panel({0, 0.75f, 0.012f}, {4.2f, 1.6f});
        // Counts on across the three shelves. Stepping by 2 through five colours gives 0, 2, 4, 1,
        // 3, so neighbours differ; the second shelf begins at bottle 9 with colour 3, and the
        // third at bottle 18 with colour 1.
        int bottle = 0;
        m.Row(3, {0, 0.52f, 0}, [&] {
            m.Paint(Paints::DarkWood).Box({0, 0, 0.13f}, {4.3f, 0.05f, 0.26f});
            m.Row(9, {0.46f, 0, 0}, [&] {
                m.At({-1.84f, 0.025f, 0.13f}, [&] { BottleModel(m, Brights[bottle++ * 2 % Count(Brights)]); });
            });
        });
    });
    for (float x : {-1.65f, -0.55f, 0.55f, 1.65f}) AddProp(inside, "Stool", {x, 0, 5.05f}, 0, Models::Stool);
    AddProp(inside, "Table", {2.1f, 0, 2.4f}, 0, [](MeshBuilder& m) {
        RoundTableModel(m, Paints::Wood);
        m.At({0.1f, 1, 0}, [&] { BottleModel(m, Paints::Money); });
    });
    for (float z : {1.5f, 3.3f}) AddProp(inside, "Stool", {2.4f, 0, z}, 0, Models::Stool);
    for (float z : {7.3f, 6.55f}) AddProp(inside, "Barrel", {2.9f, 0, z}, 0, Models::Barrel);
    AddProp(inside, "Jukebox", {-2.95f, 0, 3}, 90, [](MeshBuilder& m) {
        const auto arch = [](float radius) {
            std::vector<Vec2> points = Outlines::Arc({0, 1.15f}, radius, 0, 180, 8);
            points.insert(points.end(), {{-radius, 0}, {radius, 0}});
            return points;
        };
        // The three arches have the same depth and sit 0.02 further out one after the other, so
        // the smaller ones show as nested frames: their fronts are at 0.275, 0.295 and 0.315, just
        // behind the disc at 0.32.
        m.Paint(Paints::Danger).Extrude({}, arch(0.52f), 0.55f, 0.04f);
        m.Glow(Paints::Token).Extrude({0, 0, 0.02f}, arch(0.44f), 0.55f);
        m.Paint(Paints::Uniform).Extrude({0, 0, 0.04f}, arch(0.34f), 0.55f);
        m.Paint(Paints::Ink)
            .Disc({0, 1.15f, 0.32f}, 0.24f, Math::Forward)
            .Glow(Paints::Pink)
            .Disc({0, 1.15f, 0.326f}, 0.08f, Math::Forward);
        m.Paint(Paints::Chrome).Row(5, {0, 0.12f, 0}, [&] { m.Panel({0, 0.2f, 0.32f}, {0.52f, 0.05f}); });
    });
}

void SlotMachineModel(MeshBuilder& m, Color color) {
    m.Paint(Paints::Ink).Block({}, {0.72f, 0.8f, 0.6f}, 0.03f);
    m.Paint(color).Block({0, 0.8f, 0}, {0.8f, 0.85f, 0.6f}, 0.06f).Box({0, 0.86f, 0.36f}, {0.76f, 0.1f, 0.22f});
    m.Glow(Paints::Token).Extrude({0, 1.65f, 0}, Outlines::Arc({}, 0.34f, 0, 180, 6), 0.3f);
    m.Row(3, {0.21f, 0, 0}, [&] {
        m.Glow(Paints::White).Panel({-0.21f, 1.28f, 0.305f}, {0.18f, 0.32f});
        m.Glow(Paints::Danger).Disc({-0.21f, 1.28f, 0.311f}, 0.06f, Math::Forward, 7);
    });
    m.Paint(Paints::Chrome).Rod({-0.42f, 1.05f, 0}, {-0.47f, 1.5f, 0.12f}, 0.02f, 4);
    m.Paint(Paints::Danger).Sphere({-0.47f, 1.52f, 0.12f}, 0.06f, 6);
}

void RouletteModel(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Block({}, {1.9f, 0.75f, 0.8f});
    // Tipped by 90 so that the extrusion runs up and down. The rim is centred at 0.82 and ends at
    // 0.9; the cloth below ends at 0.91, which leaves the rim showing round its edge.
    m.At({0, 0.82f, 0}, {90, 0, 0}, [&] {
        m.Extrude({}, Outlines::RoundedRectangle({2.8f, 1.5f}, 0.55f), 0.16f, 0.04f);
    });
    m.Paint(0x2E9E5F).At({0, 0.86f, 0}, {90, 0, 0}, [&] {
        m.Extrude({}, Outlines::RoundedRectangle({2.56f, 1.26f}, 0.45f), 0.1f);
    });
    // Fills columns of three: i / 3 is the column and i % 3 - 1 the place across. Three being odd,
    // alternating by i gives a chequerboard; number 7 is column 2, middle place, Ink.
    for (int i = 0; i < 15; ++i)
        m.Paint(i % 2 ? Paints::Ink : Paints::Danger)
            .Panel({0.22f * (i / 3) + 0.05f, 0.916f, 0.22f * (i % 3 - 1)}, {0.19f, 0.19f}, Math::Up);
    for (int i = 0; i < 4; ++i)
        m.Paint(Brights[i])
            .Cylinder({0.2f * i + 0.1f, 0.91f, -0.48f}, {0.2f * i + 0.1f, 0.97f + 0.04f * (i % 3), -0.48f}, 0.06f, 7);
    m.At({-0.68f, 0.91f, 0}, [&] {
        int pocket = 0;
        m.Paint(Paints::Wood).Lathe({}, {{0.48f, 0}, {0.48f, 0.1f}, {0.42f, 0.1f}, {0.38f, 0.04f}}, 16);
        // An even number of pockets keeps the two paints alternating where the ring closes. A
        // wedge is 0.16 wide at radius 0.4, about a sixteenth of the circle, so they meet edge to
        // edge; another count needs another width.
        m.Around(16, [&] {
            m.Paint(pocket++ % 2 ? Paints::Ink : Paints::Danger)
                .Polygon({{0, 0.05f, 0}, {-0.08f, 0.05f, 0.4f}, {0.08f, 0.05f, 0.4f}}, Math::Up);
        });
        m.Paint(Paints::Token).Lathe({}, {{0.2f, 0.05f}, {0.03f, 0.11f}, {0.03f, 0.24f}, {0, 0.26f}}, 8);
    });
}

void FurnishCasino(SceneObject& inside) {
    constexpr float Back = 8 - HalfWall, Side = 3.5f - HalfWall;
    for (int i = 0; i < 5; ++i) {
        AddProp(inside, "Slot Machine", {1.2f * (i - 2), 0, Back - 0.35f}, 180,
                [i](MeshBuilder& m) { SlotMachineModel(m, Brights[i]); });
        AddProp(inside, "Stool", {1.2f * (i - 2), 0, Back - 1.4f}, 0, Models::Stool);
    }
    AddProp(inside, "Roulette", {0, 0, 3.7f}, 0, RouletteModel);
    AddProp(inside, "Dice", {-2.7f, 0, 1.1f}, 20, [](MeshBuilder& m) {
        m.Paint(Paints::White).Block({}, Vec3(0.7f), 0.08f).Paint(Paints::Ink).Disc({0, 0.705f, 0}, 0.07f, Math::Up, 8);
        m.Around(4, [&] {
            m.Row(3, {0.18f, 0.18f, 0}, [&] { m.Disc({-0.18f, 0.17f, 0.355f}, 0.06f, Math::Forward, 8); });
        });
    });
    AddProp(inside, "Plant", {2.8f, 0, 0.8f}, 0, Models::PottedPlant);
    AddDecor(inside, "Lights", {0, 2.9f, Back}, 180, [](MeshBuilder& m) {
        // The same 1.2 step as the slot machines, so a star hangs over each of the five.
        m.Glow(Paints::Token).Row(5, {1.2f, 0, 0}, [&] {
            m.Extrude({-2.4f, 0, 0.03f}, Outlines::Star(5, 0.3f, 0.13f), 0.05f);
        });
    });
    // The sign picks both the wall and the yaw: at +Side the poster turns to -90 and looks back
    // into the room.
    for (float side : {-1.0f, 1.0f}) {
        AddPoster(inside, {side * Side, 2.1f, 4}, -side * 90, LocalizedString("Prison", "posterLuck"),
                  Sprite::Emoji(side > 0 ? "🍀" : "💰"), Paints::Danger);
    }
}

void FurnishFightClub(SceneObject& inside) {
    constexpr float Back = 8 - HalfWall, Corner = 1.75f;
    AddProp(inside, "Ring", {0, 0, 5.2f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Uniform).Block({}, {3.9f, 0.5f, 3.9f}, 0.05f);
        m.Paint(0x8CC2EE).Panel({0, 0.505f, 0}, {3.7f, 3.7f}, Math::Up);
        m.Paint(Paints::White).At({0, 0.51f, 0}, {90, 0, 0}, [&] {
            m.Extrude({}, Outlines::Star(5, 1, 0.42f), 0.004f);
        });
        int corner = 0;
        // One corner is drawn and turned four times: a post, and the ropes along the +z side. As
        // the count alternates, opposite posts get the same paint.
        m.Around(4, [&] {
            m.Paint(corner++ % 2 ? Paints::Blue : Paints::Danger)
                .Cylinder({Corner, 0.5f, Corner}, {Corner, 1.75f, Corner}, 0.11f, 8, 0.04f);
            for (int rope = 0; rope < 3; ++rope) {
                m.Paint(rope == 1 ? Paints::White : Paints::Danger)
                    .Rod({-Corner, 0.9f + 0.33f * rope, Corner}, {Corner, 0.9f + 0.33f * rope, Corner}, 0.028f, 5);
            }
        });
    });
    AddBench(inside, {2.9f, 0, 1.9f}, 270, 3, Paints::Danger);
    SceneObject& stand = AddProp(inside, "Bag Stand", {-2.2f, 0, 1.9f}, 90, Models::BagStand);
    AddDecor(stand, "Bag", {0, 2.3f, 0}, 0, Models::PunchingBag);
    for (float x : {-2.3f, 2.3f}) {
        AddPoster(inside, {x, 2.4f, Back}, 180, LocalizedString("Prison", "posterFight"),
                  Sprite::Emoji(x > 0 ? "🥊" : "🏆"), Paints::Uniform);
    }
    AddDecor(inside, "Clock", {0, 2.75f, Back}, 180, Models::Clock);
}

void FurnishBuffet(PrisonParts& prison) {
    SceneObject& object = prison.ObjectOf(FloorPlan::Buffet);
    auto& buffet = object.Add<Buffet>();
    buffet.door = &prison.DoorOf(FloorPlan::Buffet);
    const auto renderersOf = [](SceneObject& part) { return part.FindAllInChildren<MeshRenderer>(); };
    // The room's shell must be built by now: the floor and ceiling are looked up by name and used
    // straight away, and a wall must have at least one renderer for front() to return.
    buffet.floor.renderers = renderersOf(*object.FindDescendant("Floor"));
    buffet.ceiling.renderers = renderersOf(*object.FindDescendant("Ceiling"));
    for (SceneObject* child : object.Children()) {
        if (child->Name() == "Wall") buffet.wall.renderers.push_back(renderersOf(*child).front());
    }

    SceneObject& inside = OfferForSale(prison, FloorPlan::Buffet, "buffet");
    buffet.objects.renderers = renderersOf(AddProp(inside, "Counter", {0, 0, 3.7f}, 180, [](MeshBuilder& m) {
        CounterModel(m, 4.1f, Paints::Pink, Paints::White);
    }));
    buffet.metalObjects.renderers = renderersOf(AddDecor(inside, "Urn", {1.55f, 1, 3.75f}, 180, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome).Cylinder({}, {0, 0.55f, 0}, 0.2f, 10, 0.05f);
        m.Paint(Paints::Ink).Sphere({0, 0.58f, 0}, 0.04f, 6).Box({0, 0.16f, 0.23f}, {0.05f, 0.09f, 0.1f});
    }));
    buffet.otherObjects.renderers = renderersOf(AddDecor(inside, "Cakes", {0, 1.01f, 3.65f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome).Block({-1.2f, 0, 0}, {1.15f, 0.02f, 0.56f});
        for (int i = 0; i < 6; ++i) {
            // Two rows of three: i / 2 gives x = -1.54, -1.2 and -0.86, centred on the tray, and i
            // % 2 the row. The icing is a thinner ring 0.02 higher, so it covers the upper side
            // and leaves the dough showing below.
            const Vec3 place(0.34f * (i / 2) - 1.54f, 0.06f, i % 2 ? 0.14f : -0.14f);
            m.Paint(Paints::Wood).Torus(place, 0.08f, 0.045f, Math::Up, 8, 4);
            m.Paint(Brights[(i + 4) % Count(Brights)]).Torus(place + Vec3(0, 0.02f, 0), 0.08f, 0.04f, Math::Up, 8, 4);
        }
        m.Paint(Paints::Chrome).Lathe({0.3f, 0, 0}, {{0.14f, 0}, {0.03f, 0.05f}, {0.33f, 0.13f}, {0, 0.13f}}, 12);
        m.Paint(Paints::DarkWood).Cylinder({0.3f, 0.13f, 0}, {0.3f, 0.3f, 0}, 0.27f, 12, 0.02f);
        m.Paint(Paints::White).Cylinder({0.3f, 0.3f, 0}, {0.3f, 0.43f, 0}, 0.18f, 12, 0.03f);
        m.Paint(Paints::Danger).Sphere({0.3f, 0.47f, 0}, 0.045f, 6);
    }));
    // The stools and posters added further down are in none of these six lists.
    for (Buffet::Surface* surface :
         {&buffet.ceiling, &buffet.floor, &buffet.wall, &buffet.objects, &buffet.metalObjects, &buffet.otherObjects}) {
        surface->nonBuiltMaterial = UnbuiltMaterial();
    }
    for (float x : {-1.3f, 1.3f}) AddProp(inside, "Stool", {x, 0, 2.8f}, 0, Models::Stool);
    const char* treats[] = {"🍩", "🍰", "🍦"};
    for (int i = 0; i < 3; ++i) {
        AddPoster(inside, {1.2f * (i - 1), 2.25f, 5 - HalfWall}, 180, LocalizedString("Prison", "posterSweet"),
                  Sprite::Emoji(treats[i]), i == 1 ? Paints::Teal : Paints::Pink);
    }
}

} // namespace

// The buffet makes its own call to OfferForSale, after it has gathered the renderers of the bare
// room.
void FurnishLeisureRooms(PrisonParts& prison) {
    FurnishChurch(OfferForSale(prison, FloorPlan::Church, "church"));
    FurnishBar(OfferForSale(prison, FloorPlan::Bar, "bar"));
    FurnishCasino(OfferForSale(prison, FloorPlan::Casino, "casino"));
    FurnishFightClub(OfferForSale(prison, FloorPlan::FightClub, "fight_club"));
    FurnishBuffet(prison);
}

} // namespace Content
