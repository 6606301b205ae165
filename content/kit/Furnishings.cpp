/*
 * Builds furniture and wall fittings out of simple shapes. AddBench makes a whole object: it hands
 * its shapes to AddProp and then hangs a row of spots on the result. The functions in Models
 * merely append shapes to the builder they are given, around its current origin, and leave naming,
 * placing and colliders to whoever passes them on as a Model. A paint or glow holds for the shapes
 * after it until the next one, so the order of calls decides the colours.
 */
#include "content/kit/Furnishings.h"

#include "content/kit/Paints.h"

namespace Content {

Spots AddBench(SceneObject& parent, Vec3 position, float yaw, int seats, Color color) {
    constexpr float SeatWidth = 0.8f;
    const float length = SeatWidth * seats;
    SceneObject& bench = AddProp(parent, "Bench", position, yaw, [&](MeshBuilder& m) {
        m.Paint(color);
        for (float z : {0.115f, -0.115f}) m.Box({0, 0.42f, z}, {length, 0.06f, 0.21f}, 0.02f);
        for (float y : {0.62f, 0.82f}) m.Box({0, y, -0.27f}, {length, 0.15f, 0.05f});
        m.Paint(Paints::Steel).MirrorX([&] {
            // The legs stand 0.2 in from the ends. Their 0.39 height meets the underside of the
            // slats, 0.42 - 0.03, so the two must change together.
            const float x = length / 2 - 0.2f;
            m.Block({x, 0, 0.16f}, {0.07f, 0.39f, 0.07f}).Box({x, 0.36f, -0.06f}, {0.07f, 0.06f, 0.46f});
            m.Block({x, 0, -0.32f}, {0.07f, 0.88f, 0.06f});
        });
    });
    // The spots are centred on the bench: three seats give a length of 2.4 and x = -0.8, 0 and
    // 0.8. At z = 0.53 they lie in front of the slats, which end at 0.22, and so outside the
    // bench's solid box. As its children they turn with it.
    return AddSpotRow(bench, "Seat", {(SeatWidth - length) / 2, 0, 0.53f}, {SeatWidth, 0, 0}, seats);
}

namespace Models {

void PottedPlant(MeshBuilder& m) {
    m.Paint(Paints::Brick).Lathe({}, {{0.16f, 0}, {0.22f, 0.33f}, {0.25f, 0.33f}, {0.25f, 0.42f}, {0.2f, 0.42f}}, 8);
    m.Paint(Paints::DarkWood).Disc({0, 0.41f, 0}, 0.21f, Math::Up, 8);
    for (int i = 0; i < 7; ++i) {
        const float length = i % 2 ? 0.34f : 0.45f;
        // Steps of 103 degrees spread seven leaves almost evenly: sorted, they stand at 0, 52,
        // 103, 155, 206, 258 and 309. Another number of leaves needs another step. Each leaf tilts
        // about its foot, which is sunk below the soil at 0.41.
        m.Push({0, 0.38f, 0}, {i % 2 ? 28.0f : 12.0f, i * 103.0f, 0}).Paint(Paints::Leaf.Shaded(i % 2 ? 1.15f : 0.95f));
        m.Ellipsoid({0, length, 0}, {0.11f, length, 0.035f}, 4).Pop();
    }
}

void Bin(MeshBuilder& m) {
    m.Paint(Paints::Teal).Cone({}, {0, 0.62f, 0}, 0.2f, 0.25f);
    m.Paint(Paints::Chrome).Dome({0, 0.62f, 0}, {0.27f, 0.16f, 0.27f});
    m.Paint(Paints::Ink).Box({0, 0.69f, 0.16f}, {0.22f, 0.09f, 0.16f});
}

void Crate(MeshBuilder& m) {
    m.Paint(Paints::Wood).Block({}, Vec3(0.68f));
    // The posts reach 0.36 from the middle and the body 0.34, so they stand proud of its faces
    // instead of sharing a plane with them.
    m.Paint(Paints::Wood.Shaded(0.8f)).MirrorXZ([&] { m.Block({0.31f, 0, 0.31f}, {0.1f, 0.7f, 0.1f}); });
    m.Around(4, [&] { m.Beam({-0.28f, 0.06f, 0.34f}, {0.28f, 0.64f, 0.34f}, {0.03f, 0.09f}); });
}

void Barrel(MeshBuilder& m) {
    m.Paint(Paints::Wood).Lathe({}, {{0.26f, 0}, {0.33f, 0.28f}, {0.33f, 0.57f}, {0.26f, 0.85f}, {0, 0.85f}}, 10);
    m.Paint(Paints::Steel);
    // The hoops are a little wider than the barrel's widest 0.33 and have its ten sides, so no
    // stave pokes through their flats.
    for (float y : {0.22f, 0.57f}) m.Rod({0, y, 0}, {0, y + 0.06f, 0}, 0.338f, 10);
}

void TrafficCone(MeshBuilder& m) {
    m.Paint(Paints::Jumpsuit).Block({}, {0.36f, 0.04f, 0.36f}).Lathe({}, {{0.14f, 0}, {0.03f, 0.55f}, {0, 0.55f}}, 8);
    // The band follows the cone's slope 5 mm outside it: at height 0.24 the cone's radius is 0.14
    // - 0.11 * 0.24 / 0.55 = 0.092, and the band's is 0.097.
    m.Paint(Paints::White).Lathe({}, {{0.097f, 0.24f}, {0.073f, 0.36f}}, 8);
}

void Stool(MeshBuilder& m) {
    m.Paint(Paints::Chrome).Lathe({}, {{0.2f, 0}, {0.035f, 0.06f}, {0.035f, 0.62f}}, 8);
    m.Paint(Paints::Danger).Cylinder({0, 0.6f, 0}, {0, 0.72f, 0}, 0.21f, 10, 0.04f);
}

void Clock(MeshBuilder& m) {
    m.Paint(Paints::Uniform).Cylinder({}, {0, 0, 0.07f}, 0.32f, 16);
    // Each flat layer lies 5 mm in front of the last: face 0.075, marks 0.08, hands 0.085, hub
    // 0.09. At equal depths they would flicker through each other.
    m.Glow(Paints::White, 0.6f).Disc({0, 0, 0.075f}, 0.27f, Math::Forward, 16);
    m.Paint(Paints::Ink)
        .Around(
            12,
            [&] {
                m.Panel({0, 0.23f, 0.08f}, {0.018f, 0.045f});
            },
            Math::Forward);
    // A hand reaches slightly past the pivot, here from -0.025 to 0.195. Both hands share one
    // depth, and the hub hides the place where they cross.
    m.At({}, {0, 0, 60}, [&] { m.Panel({0, 0.085f, 0.085f}, {0.022f, 0.22f}); });
    m.At({}, {0, 0, -55}, [&] { m.Panel({0, 0.055f, 0.085f}, {0.032f, 0.15f}); });
    m.Paint(Paints::Danger).Disc({0, 0, 0.09f}, 0.028f, Math::Forward, 6);
}

void Extinguisher(MeshBuilder& m) {
    m.Paint(Paints::Danger).Capsule({0, -0.17f, 0.11f}, {0, 0.12f, 0.11f}, 0.09f);
    m.Paint(Paints::White).Rod({0, -0.08f, 0.11f}, {0, 0.04f, 0.11f}, 0.093f, 8);
    m.Paint(Paints::Ink).Box({0.02f, 0.25f, 0.11f}, {0.15f, 0.07f, 0.04f});
    m.Tube({{-0.04f, 0.24f, 0.11f}, {-0.13f, 0.17f, 0.11f}, {-0.13f, -0.08f, 0.11f}}, 0.016f, 4);
}

void NoticeBoard(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Box({0, 0, 0.02f}, {1.4f, 0.9f, 0.04f});
    m.Paint(0xD9AE74).Panel({0, 0, 0.045f}, {1.3f, 0.8f});
    const Color papers[] = {Paints::White, Color::Hex(0xFFE98A), Color::Hex(0xFFB7CE), Paints::Glass, Paints::White};
    for (int i = 0; i < 5; ++i) {
        // Papers alternate between an upper and a lower row, since at 0.24 apart their 0.25 width
        // would overlap in one. The remainder gives tilts that look random but stay fixed: -7, 0,
        // 7, -1 and 6 degrees.
        m.Push({-0.48f + 0.24f * i, i % 2 ? -0.18f : 0.17f, 0.05f}, {0, 0, i * 37 % 15 - 7.0f});
        m.Paint(papers[i]).Panel({}, {0.25f, 0.32f});
        m.Paint(Paints::Steel).Row(3, {0, -0.06f, 0}, [&] { m.Panel({0, 0.05f, 0.004f}, {0.17f, 0.014f}); });
        m.Paint(Paints::Danger).Disc({0, 0.125f, 0.004f}, 0.02f, Math::Forward, 5).Pop();
    }
}

void Vent(MeshBuilder& m) {
    m.Paint(Paints::Chrome).Box({0, 0, 0.02f}, {0.7f, 0.42f, 0.04f});
    m.Paint(Paints::Steel).Row(4, {0, 0.085f, 0}, [&] { m.Panel({0, -0.128f, 0.045f}, {0.58f, 0.04f}); });
}

void BarredWindow(MeshBuilder& m) {
    const Color low = Color::Hex(0xD8F1FC), high = Color::Hex(0x74C0F4);
    m.Paint(Paints::White).Box({0, 0, 0.015f}, {1.24f, 0.84f, 0.03f}).Box({0, -0.44f, 0.06f}, {1.36f, 0.08f, 0.12f});
    // The colours pair up with the corners in order, the two lower ones first, which makes the sky
    // fade upwards.
    m.Glow(low).Polygon(
        {{-0.54f, -0.36f, 0.036f}, {0.54f, -0.36f, 0.036f}, {0.54f, 0.34f, 0.036f}, {-0.54f, 0.34f, 0.036f}},
        Math::Forward, {low, low, high, high});
    m.Paint(Paints::Steel).Row(4, {0.22f, 0, 0}, [&] {
        m.Rod({-0.33f, -0.4f, 0.07f}, {-0.33f, 0.38f, 0.05f}, 0.024f, 4);
    });
}

void StainedWindow(MeshBuilder& m) {
    const Color panes[] = {Paints::Blue, Paints::Token, Paints::Pink, Paints::Money, Paints::Purple};
    m.Paint(Paints::Steel).Panel({0, 0, 0.012f}, {0.9f, 1.5f}).Disc({0, 0.75f, 0.012f}, 0.45f, Math::Forward, 14);
    m.Glow(Paints::Token).Disc({0, 0.78f, 0.02f}, 0.35f, Math::Forward, 14);
    // Taking every second colour gives 0, 2, 4, 1, 3, 0, so panes that touch differ. `i / 2` is a
    // whole division on purpose: it is the row, from 0 to 2.
    for (int i = 0; i < 6; ++i)
        m.Glow(panes[i * 2 % 5]).Panel({i % 2 ? 0.2f : -0.2f, i / 2 * 0.38f - 0.52f, 0.02f}, {0.35f, 0.34f});
}

void RoseWindow(MeshBuilder& m) {
    const Color panes[] = {Paints::Blue, Paints::Pink};
    // Counts across the calls of the lambda below, so it has to live outside it. With eight petals
    // the two colours still alternate where the ring closes.
    int petal = 0;
    m.Paint(Paints::Steel).Disc({0, 0, 0.012f}, 0.8f, Math::Forward, 16);
    m.Glow(Paints::Token).Disc({0, 0, 0.02f}, 0.27f, Math::Forward);
    m.Around(
        8,
        [&] {
            m.Glow(panes[petal++ % 2]).Disc({0, 0.52f, 0.02f}, 0.19f, Math::Forward, 8);
        },
        Math::Forward);
}

void SecurityCamera(MeshBuilder& m) {
    m.Paint(Paints::Steel).Box({0, 0, 0.02f}, {0.12f, 0.16f, 0.04f}).Rod({}, {0, 0.04f, 0.22f}, 0.022f, 4);
    // Body, lens and light share this frame, so new angles turn them as one.
    m.At({0, 0.08f, 0.24f}, {22, 25, 0}, [&] {
        m.Paint(Paints::White).Box({}, {0.16f, 0.15f, 0.36f}, 0.03f);
        m.Paint(Paints::Ink).Cylinder({0, 0, 0.17f}, {0, 0, 0.22f}, 0.055f, 8);
        m.Glow(Paints::Danger).Box({0.055f, 0.055f, 0.18f}, Vec3(0.026f));
    });
}

} // namespace Models

} // namespace Content
