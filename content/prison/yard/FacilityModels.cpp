/*
 * Models the equipment that prisoners use, such as sports gear, phones and shelves, out of simple
 * shapes. The functions are independent of each other and write into the builder they are given,
 * changing its current paint as they go. Parts such as the barbell, the punching bag and the
 * handset are separate from their stands and centred on their own origin or hanging point, so they
 * can be placed and moved on their own. Flat details are stacked in steps of a few millimetres,
 * and that order decides which one is seen.
 */
#include "content/prison/yard/FacilityModels.h"

#include "content/kit/Paints.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace Content::Models {

namespace {

constexpr Color Brights[] = {Paints::Danger, Paints::Blue,     Paints::Token, Paints::Money,
                             Paints::Purple, Paints::Jumpsuit, Paints::Teal};

void PaintArc(MeshBuilder& m, Vec2 center, float radius, float from, float to) {
    // Half of 0.09 to either side of the radius, the width of the straight court lines that the
    // arcs join.
    const auto inner = Outlines::Arc(center, radius - 0.045f, from, to, 16),
               outer = Outlines::Arc(center, radius + 0.045f, from, to, 16);
    const auto flat = [](Vec2 point) { return Vec3(point.x, 0.003f, point.y); };
    // Sixteen steps need 17 points, since the last quad reads index 16.
    for (int i = 0; i < 16; ++i)
        m.Polygon({flat(inner[i]), flat(outer[i]), flat(outer[i + 1]), flat(inner[i + 1])}, Math::Up);
}

} // namespace

void WeightBench(MeshBuilder& m) {
    m.Paint(Paints::Danger).Span({-0.2f, 0.35f, -1.6f}, {0.2f, 0.45f, -0.3f}, 0.04f);
    m.Paint(Paints::White);
    // The legs reach 0.36, a little into the pad that starts at 0.35, so no gap shows.
    for (float z : {-0.45f, -1.45f}) m.Block({0, 0, z}, {0.08f, 0.36f, 0.08f}).Block({0, 0, z}, {0.46f, 0.06f, 0.08f});
    m.MirrorX([&] {
        m.Block({0.54f, 0, -1.02f}, {0.07f, 1.25f, 0.07f}).Block({0.54f, 0, -1.02f}, {0.09f, 0.07f, 0.6f});
        m.Box({0.54f, 1.07f, -0.93f}, {0.06f, 0.04f, 0.16f});
    });
}

void Barbell(MeshBuilder& m) {
    m.Paint(Paints::Chrome).Cylinder({-0.88f, 0, 0}, {0.88f, 0, 0}, 0.024f, 6);
    m.MirrorX([&] {
        // The plates begin at 0.62, outside the bench's uprights, which end at 0.575, so the bar
        // can lie on the rests between them.
        m.Paint(Paints::Ink).Cylinder({0.62f, 0, 0}, {0.72f, 0, 0}, 0.24f, 12);
        m.Paint(Paints::Token).Cylinder({0.72f, 0, 0}, {0.79f, 0, 0}, 0.16f, 10);
    });
}

void HighBar(MeshBuilder& m) {
    m.Paint(Paints::Chrome).Rod({-0.8f, 2, 0.28f}, {0.8f, 2, 0.28f}, 0.026f);
    m.MirrorX([&] {
        m.Paint(Paints::Token).Rod({0.8f, 0, 0.28f}, {0.8f, 2.1f, 0.28f}, 0.06f, 8);
        m.Paint(Paints::Danger)
            .Sphere({0.8f, 2.14f, 0.28f}, 0.095f, 7)
            .Cone({0.8f, 0, 0.28f}, {0.8f, 0.14f, 0.28f}, 0.16f, 0.08f, 8);
    });
}

void ParallelBars(MeshBuilder& m) {
    m.Paint(Paints::Jumpsuit).MirrorX([&] {
        // One bent tube makes a whole side: up, along and down again, with rounded corners.
        m.Tube(
            Outlines::Bent({{0.38f, 0, -0.5f}, {0.38f, 1.15f, -0.5f}, {0.38f, 1.15f, 0.9f}, {0.38f, 0, 0.9f}}, 0.18f),
            0.038f);
    });
}

void BagStand(MeshBuilder& m) {
    m.Paint(Paints::Uniform)
        .Tube(Outlines::Bent({{0, 0, -0.85f}, {0, 2.35f, -0.85f}, {0, 2.35f, 0.08f}}, 0.35f), 0.06f);
    m.Block({0, 0, -0.85f}, {0.45f, 0.1f, 0.45f}, 0.03f);
}

void PunchingBag(MeshBuilder& m) {
    // The origin is the point the bag hangs from and the rest lies below it, so turning the part
    // swings the bag. The three cords end 0.03 inside its top.
    m.Paint(Paints::Chrome).Around(3, [&] { m.Rod({}, {0.17f, -0.48f, 0}, 0.012f, 3); });
    m.Paint(Paints::Danger).Cylinder({0, -1.6f, 0}, {0, -0.45f, 0}, 0.23f, 12, 0.09f);
    // Bands are 0.005 thicker than the bag, or they would vanish in its surface.
    m.Paint(Paints::White).Rod({0, -1.1f, 0}, {0, -0.92f, 0}, 0.235f, 12);
    m.Paint(Paints::Ink).Rod({0, -0.64f, 0}, {0, -0.57f, 0}, 0.235f, 12);
}

void CourtLines(MeshBuilder& m) {
    m.Paint(Paints::Jumpsuit).Panel({0, 0, 2.05f}, {2.6f, 4.1f}, Math::Up);
    m.Paint(Paints::White).MirrorX([&] {
        m.Panel({4.25f, 0.003f, 3.6f}, {0.09f, 7.2f}, Math::Up).Panel({1.3f, 0.003f, 2.05f}, {0.09f, 4.1f}, Math::Up);
        m.Panel({3.7f, 0.003f, 1.25f}, {0.09f, 2.5f}, Math::Up);
    });
    // The lines at both ends are 8.59 long: 2 * 4.25 between the middles of the side lines plus
    // one line's width, which closes the corners. The 2.69 of the line below follows in the same
    // way from 1.3.
    for (float z : {0.0f, 7.2f}) m.Panel({0, 0.003f, z}, {8.59f, 0.09f}, Math::Up);
    m.Panel({0, 0.003f, 4.1f}, {2.69f, 0.09f}, Math::Up);
    PaintArc(m, {0, 4.1f}, 1.3f, 0, 180);
    // Starts where the straight pieces at x = 3.7 end, at z = 2.5, so radius and centre have to
    // change along with them.
    PaintArc(m, {0, 2.5f}, 3.7f, 0, 180);
}

void Basket(MeshBuilder& m) {
    constexpr Vec3 Hoop{0, 3, 1.15f};
    m.Paint(Paints::Steel).Tube(Outlines::Bent({{}, {0, 3.2f, 0}, {0, 3.35f, 0.75f}}, 0.5f), 0.08f);
    m.Paint(Paints::Danger)
        .Cylinder({}, {0, 1.4f, 0}, 0.19f, 8, 0.05f)
        .Box({0, 3.33f, 0.76f}, {1.8f, 1.15f, 0.07f}, 0.03f);
    m.Paint(Paints::White).Panel({0, 3.33f, 0.8f}, {1.66f, 1.01f});
    m.Paint(Paints::Danger).Panel({0, 3.22f, 0.806f}, {0.62f, 0.48f});
    // Smaller than the red panel by 0.055 on each side, which leaves a red frame on the backboard.
    m.Paint(Paints::White).Panel({0, 3.22f, 0.812f}, {0.51f, 0.37f});
    m.Paint(Paints::Jumpsuit).Torus(Hoop, 0.3f, 0.025f, Math::Up, 12, 4).Box({0, 3, 0.83f}, {0.16f, 0.06f, 0.08f});
    m.Paint(Paints::White).At(Hoop, [&] {
        // Seven mirrored pairs of slanting cords cross each other like a net, which narrows from a
        // radius of 0.29 at the hoop to about 0.16 at the bottom.
        m.Around(7, [&] { m.MirrorX([&] { m.Rod({0, 0, 0.29f}, {0.13f, -0.45f, 0.1f}, 0.009f, 3); }); });
    });
}

void PostBox(MeshBuilder& m) {
    std::vector<Vec2> side = Outlines::Arc({0, 1.08f}, 0.3f, 0, 180, 6);
    // The arc ends on the left at (-0.3, 1.08), so the lower left corner has to come first; the
    // other way round the outline would cross itself.
    side.insert(side.end(), {{-0.3f, 0.3f}, {0.3f, 0.3f}});
    m.Paint(Paints::Blue).At({}, {0, 90, 0}, [&] { m.Extrude({}, side, 0.7f, 0.03f); });
    m.Paint(Paints::Uniform).MirrorXZ([&] { m.Block({0.28f, 0, 0.23f}, {0.08f, 0.32f, 0.08f}); });
    m.Box({0, 1.07f, 0.3f}, {0.54f, 0.17f, 0.04f});
    m.Paint(Paints::Ink).Panel({0, 1.07f, 0.325f}, {0.46f, 0.07f});
    m.Paint(Paints::White).Panel({0, 0.68f, 0.305f}, {0.4f, 0.27f});
    // The envelope's flap: its upper corners meet those of the white panel, at 0.68 + 0.27 / 2 =
    // 0.815.
    m.Paint(Paints::Chrome).Polygon({{-0.2f, 0.815f, 0.31f}, {0.2f, 0.815f, 0.31f}, {0, 0.66f, 0.31f}}, Math::Forward);
    m.Paint(Paints::Danger).Disc({0, 0.67f, 0.315f}, 0.035f, Math::Forward, 8);
}

void Handset(MeshBuilder& m) {
    m.Paint(Paints::Ink).Box({}, {0.045f, 0.22f, 0.035f});
    for (float y : {-0.1f, 0.1f}) m.Cylinder({0, y, -0.018f}, {0, y, 0.05f}, 0.04f, 7);
}

void PayPhone(MeshBuilder& m) {
    m.Paint(Paints::Token)
        .Box({0, 1.42f, 0.03f}, {0.8f, 1.2f, 0.06f})
        .Box({0, 2.06f, 0.21f}, {0.9f, 0.12f, 0.44f}, 0.04f);
    m.MirrorX([&] { m.Box({0.41f, 1.5f, 0.16f}, {0.04f, 1.04f, 0.32f}); });
    m.Paint(Paints::Blue).Box({0, 1.32f, 0.14f}, {0.46f, 0.66f, 0.16f}, 0.03f);
    m.Glow(0xB9F2C8).Panel({-0.06f, 1.53f, 0.225f}, {0.22f, 0.09f});
    m.Paint(Paints::White).Row(4, {0, -0.07f, 0}, [&] {
        // Nested rows add up to a pad of 4 by 3 keys. It stays on the negative side of the phone's
        // front and leaves the other side free.
        m.Row(3, {-0.065f, 0, 0}, [&] { m.Panel({-0.02f, 1.39f, 0.225f}, {0.048f, 0.048f}); });
    });
    m.Paint(Paints::Steel).Block({0, 0, 0.05f}, {0.12f, 0.85f, 0.1f});
}

void Dartboard(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Box({0, 0, 0.02f}, {1.05f, 1.1f, 0.04f});
    m.Paint(Paints::Ink).Cylinder({0, 0, 0.04f}, {0, 0, 0.09f}, 0.43f, 16);
    // Five radii bound four rings. The second and fourth are only 0.04 wide and get the bright
    // colours, the wide ones the light and dark.
    const float radii[] = {0, 0.19f, 0.23f, 0.33f, 0.37f};
    for (int sector = 0; sector < 16; ++sector) {
        for (int ring = 0; ring < 4; ++ring) {
            // One step gives just the two end points, so a field has straight edges; 16 sectors of
            // 22.5 degrees make the full circle. In the innermost ring the radius is 0 and the
            // field shrinks to a triangle.
            const auto inner = Outlines::Arc({}, radii[ring], 22.5f * sector, 22.5f * (sector + 1), 1);
            const auto outer = Outlines::Arc({}, radii[ring + 1], 22.5f * sector, 22.5f * (sector + 1), 1);
            m.Paint(ring % 2 ? (sector % 2 ? Paints::Money : Paints::Danger)
                             : (sector % 2 ? Color::Hex(0xF6E7C1) : Paints::Ink));
            m.Polygon({{inner[0], 0.096f}, {outer[0], 0.096f}, {outer[1], 0.096f}, {inner[1], 0.096f}}, Math::Forward);
        }
    }
    m.Paint(Paints::Danger).Disc({0, 0, 0.102f}, 0.045f, Math::Forward, 8);
}

void Bookshelf(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Block({0, 0, 0.02f}, {1.6f, 1.9f, 0.04f});
    m.Paint(Paints::Wood).MirrorX([&] { m.Block({0.8f, 0, 0.2f}, {0.07f, 1.9f, 0.4f}); });
    m.Paint(Paints::Teal).Box({0, 1.95f, 0.25f}, {1.85f, 0.12f, 0.52f}, 0.04f);
    // A fixed seed gives the same shelf each time it is built. The four boards draw from one
    // stream, so their books differ, and an extra draw anywhere changes those after it.
    RandomStream random(5);
    m.Row(4, {0, 0.44f, 0}, [&] {
        m.Paint(Paints::Wood).Box({0, 0.12f, 0.2f}, {1.56f, 0.06f, 0.38f});
        // Books stand 0.15 apart; about one step in five is twice as long and leaves room for a
        // missing book. The tallest, 0.34, ends at 0.49, below the next board at 0.53.
        for (float x = -0.7f; x < 0.7f; x += random.Value() < 0.2f ? 0.3f : 0.15f) {
            m.Paint(Brights[random.Range(0, Count(Brights))])
                .Block({x, 0.15f, 0.22f}, {0.135f, random.Range(0.24f, 0.34f), 0.24f});
            m.Paint(Paints::White).Panel({x, 0.31f, 0.345f}, {0.09f, 0.04f});
        }
    });
}

void VendingMachine(MeshBuilder& m) {
    m.Paint(Paints::Danger).Block({0, 0, 0.38f}, {1.15f, 2, 0.76f}, 0.06f);
    m.Glow(0x2F4B6E).Panel({0.14f, 1.22f, 0.765f}, {0.7f, 1.2f});
    int item = 0;
    m.Row(4, {0, 0.29f, 0}, [&] {
        m.Paint(Paints::Chrome).Panel({0.14f, 0.66f, 0.77f}, {0.7f, 0.025f});
        m.Row(4, {0.165f, 0, 0}, [&] {
            // The counter runs on through the nested rows. Steps of 3 through seven colours visit
            // them all before one repeats (0, 3, 6, 2, 5, 1, 4), so neighbours differ, also from
            // one shelf to the next.
            m.Glow(Brights[item++ * 3 % Count(Brights)]).Panel({-0.11f, 0.77f, 0.772f}, {0.11f, 0.19f});
            m.Glow(Paints::White).Panel({-0.11f, 0.77f, 0.778f}, {0.11f, 0.05f});
        });
    });
    m.Paint(Paints::Ink)
        .Box({0.14f, 0.33f, 0.76f}, {0.66f, 0.22f, 0.04f})
        .Panel({-0.38f, 0.95f, 0.765f}, {0.03f, 0.12f});
    m.Glow(0xB9F2C8).Panel({-0.38f, 1.62f, 0.765f}, {0.2f, 0.12f});
    m.Paint(Paints::Token).Row(3, {0, -0.12f, 0}, [&] { m.Disc({-0.38f, 1.42f, 0.765f}, 0.04f, Math::Forward, 8); });
}

void Refrigerator(MeshBuilder& m) {
    m.Paint(0x9FDCD2).RoundedBox({0, 0.96f, 0.35f}, {0.9f, 1.84f, 0.7f}, 0.12f);
    m.Paint(0xB4E9E0)
        .Box({0, 0.66f, 0.7f}, {0.8f, 1.06f, 0.09f}, 0.04f)
        .Box({0, 1.5f, 0.7f}, {0.8f, 0.54f, 0.09f}, 0.04f);
    m.Paint(Paints::Steel)
        .Box({0.29f, 0.95f, 0.77f}, {0.04f, 0.32f, 0.05f})
        .Box({0.29f, 1.4f, 0.77f}, {0.04f, 0.2f, 0.05f});
    m.Block({0, 0, 0.35f}, {0.7f, 0.06f, 0.55f});
    m.Paint(Paints::White).Panel({-0.12f, 0.85f, 0.75f}, {0.22f, 0.28f});
    // Three magnets: the first, at 0.97, holds the note's upper edge, and the others sit at 1.41
    // and 1.55 on the upper door.
    for (int i = 0; i < 3; ++i)
        m.Paint(Brights[i])
            .Disc({-0.12f + 0.1f * (i % 2) - 0.06f * i, 0.97f + 0.29f * i + 0.15f * (i % 2), 0.756f}, 0.04f,
                  Math::Forward, 6);
}

} // namespace Content::Models
