// Medicine, and what keeps prisoners and their cells clean.
#include "content/items/ItemModels.h"
#include "content/items/Items.h"
#include "content/kit/Paints.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace Content::ItemModels {
namespace {

using namespace Paints;

/// On the front and the back, `depth` from the axis.
void Crosses(MeshBuilder& m, Color color, float y, float depth, float size) {
    // Each bar runs right through the body, and what shows is its two ends. `depth` must therefore
    // be a little more than the body's half depth at that height: 0.068 for a label of radius
    // 0.067, for example.
    m.Paint(color).Box({0, y, 0}, {size, size / 3, depth * 2}).Box({0, y, 0}, {size / 3, size, depth * 2});
}

void StomachRelief(MeshBuilder& m) {
    // A profile lists radius and height from the bottom up. It starts at radius 0, which closes
    // the base, and stops at the open neck, which the cap covers from y 0.072.
    m.Paint(Pink).Lathe({}, {{0, -0.11f}, {0.062f, -0.11f}, {0.066f, 0.02f}, {0.03f, 0.06f}, {0.03f, 0.075f}}, 10);
    m.Paint(White).Rod({0, -0.085f, 0}, {0, 0, 0}, 0.067f, 10).Cylinder({0, 0.072f, 0}, {0, 0.11f, 0}, 0.038f, 8);
    Crosses(m, Leaf, -0.042f, 0.068f, 0.055f);
}

void HeadacheRelief(MeshBuilder& m) {
    m.Paint(White).Box({}, {0.15f, 0.19f, 0.07f}, 0.006f);
    // Larger than the box by 0.001 on each side, so that the blue covers the white instead of
    // flickering with it.
    m.Paint(Blue).Box({0, 0.062f, 0}, {0.152f, 0.068f, 0.072f});
    Crosses(m, White, 0.062f, 0.037f, 0.045f);
    m.MirrorZ([&] {
        // The pills are sunk into the box: they reach z 0.048, while its face is at 0.035.
        m.Paint(Danger).Capsule({-0.028f, -0.05f, 0.028f}, {-0.006f, -0.037f, 0.028f}, 0.02f, 6);
        m.Paint(Token).Capsule({0.006f, -0.03f, 0.028f}, {0.028f, -0.017f, 0.028f}, 0.02f, 6);
    });
}

void PepperOintment(MeshBuilder& m) {
    m.Paint(0xFFF0C8).Cylinder({0, -0.06f, 0}, {0, 0.03f, 0}, 0.075f, 10, 0.008f);
    m.Paint(Jumpsuit).Cylinder({0, 0.025f, 0}, {0, 0.06f, 0}, 0.08f, 10, 0.008f);
    m.MirrorZ([&] {
        // The three radii taper the pepper to its tip. Its z follows the round jar: at x 0.04 the
        // jar's surface is at the root of 0.075² - 0.04², about 0.063.
        m.Paint(Danger).Tube({{-0.03f, 0, 0.066f}, {-0.005f, -0.025f, 0.072f}, {0.04f, -0.025f, 0.064f}},
                             {0.017f, 0.015f, 0.003f}, 5);
        m.Paint(Leaf).Rod({-0.03f, 0, 0.068f}, {-0.04f, 0.018f, 0.066f}, 0.007f, 4);
    });
}

void Ethanol(MeshBuilder& m) {
    m.Paint(0x8A4B1E).Lathe({}, {{0, -0.12f}, {0.055f, -0.12f}, {0.055f, 0.01f}, {0.02f, 0.055f}, {0.02f, 0.095f}}, 9);
    m.Paint(Wood).Cylinder({0, 0.09f, 0}, {0, 0.12f, 0}, 0.023f, 7);
    m.Paint(White).Rod({0, -0.095f, 0}, {0, -0.015f, 0}, 0.056f, 9);
    Crosses(m, Blue, -0.055f, 0.057f, 0.048f);
}

// Stands on end around y. The first profile makes the ends and the outside; the second lines the
// hole with a core, and runs down the inside so that it faces the axis. For a radius of 0.085 the
// hole is 0.027 and the core's inside 0.023.
void Roll(MeshBuilder& m, Color color, float radius, float height) {
    const float half = height / 2, hole = radius * 0.32f;
    m.Paint(color).Lathe({}, {{hole, -half}, {radius, -half}, {radius, half}, {hole, half}}, 12);
    m.Paint(Wood).Lathe({}, {{hole, half}, {hole * 0.85f, half}, {hole * 0.85f, -half}, {hole, -half}}, 8);
}

void Bandages(MeshBuilder& m) {
    // Lays the roll on its side, with its axis along x. The loose end and the cross below are
    // outside this turn and use the item's own axes.
    m.At({}, {0, 0, 90}, [&] {
        Roll(m, Color::Hex(0xF5E6CF), 0.07f, 0.16f);
        m.Paint(White).Rod({0, -0.04f, 0}, {0, 0.04f, 0}, 0.072f, 12);
    });
    // The loose end, as wide as the roll is long, leaves it at the lowest point, y -0.07, and lies
    // flat behind it.
    m.Paint(0xF5E6CF).Span({-0.08f, -0.07f, -0.13f}, {0.08f, -0.064f, 0});
    Crosses(m, Leaf, 0, 0.073f, 0.055f);
}

void Paper(MeshBuilder& m) {
    Roll(m, White, 0.085f, 0.16f);
    // The loose sheet touches the roll at the back and hangs out to x 0.12, past the roll's 0.085.
    m.Paint(White).Span({0, -0.08f, -0.085f}, {0.12f, 0.08f, -0.081f});
    m.Paint(Glass).Rod({0, 0.045f, 0}, {0, 0.055f, 0}, 0.086f, 12).Rod({0, -0.055f, 0}, {0, -0.045f, 0}, 0.086f, 12);
}

void Towel(MeshBuilder& m) {
    // Two folded layers, each 0.06 high, meet at y = 0. The stripes are 0.002 larger than a layer
    // so that they show on its faces.
    for (float y : {-0.03f, 0.03f}) {
        m.Paint(TowelColor).Box({0, y, 0}, {0.29f, 0.06f, 0.21f}, 0.014f);
        m.Paint(White).MirrorX([&] { m.Box({0.09f, y, 0}, {0.034f, 0.062f, 0.212f}, 0.006f); });
    }
}

void Bottle(MeshBuilder& m, Color color, Color trim) {
    // Flattens the body alone: its greatest radius of 0.068 becomes a half depth of 0.044. The pop
    // comes before the cap and the pump, which stay round.
    m.Push({}, {}, {1, 1, 0.65f});
    m.Paint(color).Lathe({}, {{0, -0.13f}, {0.055f, -0.13f}, {0.068f, -0.06f}, {0.06f, 0.03f}, {0.025f, 0.07f}}, 10);
    m.Pop();
    m.Paint(trim).Cylinder({0, 0.06f, 0}, {0, 0.09f, 0}, 0.024f, 7).Rod({0, 0.09f, 0}, {0, 0.12f, 0}, 0.008f, 5);
    // Leaves `trim` as the current paint, which `LuxuryShampoo` relies on.
    m.Box({0.018f, 0.122f, 0}, {0.07f, 0.016f, 0.024f});
}

void Shampoo(MeshBuilder& m) {
    Bottle(m, Color::Hex(0x3CC7A6), White);
    m.Paint(White)
        .Ellipsoid({-0.008f, -0.06f, 0}, {0.032f, 0.032f, 0.054f}, 7)
        .Ellipsoid({0.022f, -0.008f, 0}, {0.017f, 0.017f, 0.05f}, 6);
}

void LuxuryShampoo(MeshBuilder& m) {
    Bottle(m, Purple, Token);
    // Painted in the trim that `Bottle` set last. The star goes through the bottle and comes out
    // by about 0.002 on both faces.
    m.Extrude({0, -0.045f, 0}, Outlines::Star(5, 0.04f, 0.018f), 0.092f);
}

void Razor(MeshBuilder& m) {
    m.Paint(Blue).TaperedCapsule({0, -0.07f, 0}, {0, 0.07f, 0}, 0.02f, 0.014f, 7);
    m.Paint(Uniform).Row(3, {0, 0.025f, 0}, [&] { m.Rod({0, -0.05f, 0}, {0, -0.04f, 0}, 0.021f, 7); });
    m.Paint(Chrome).Rod({0, 0.07f, 0}, {0, 0.125f, 0.015f}, 0.01f, 5);
    m.At({0, 0.135f, 0.02f}, {-25, 0, 0}, [&] {
        m.Paint(Uniform).Box({}, {0.12f, 0.048f, 0.022f}, 0.006f);
        // Three blades, at y -0.012, 0 and 0.012, each 0.003 deeper than the head so that their
        // edges show.
        m.Paint(White).Row(3, {0, 0.012f, 0}, [&] { m.Box({0, -0.012f, 0}, {0.1f, 0.006f, 0.025f}); });
    });
}

void CleanUpTools(MeshBuilder& m) {
    Bucket(m);
    // The mop is built around its grip, with strands down to 0.83 below it, while the bucket's
    // floor is at -0.14. It has to be raised for its head to be in the bucket.
    m.At({0, MopGripHeight, 0}, [&] { Mop(m); });
}

} // namespace

void Bucket(MeshBuilder& m) {
    // The profile goes up the outside, over the rim and down the inside, and stops at y 0.06.
    // There is no floor inside, because the water at 0.07 hides it.
    m.Paint(Token).Lathe({},
                         {{0, -0.14f},
                          {0.125f, -0.14f},
                          {0.165f, 0.12f},
                          {0.178f, 0.12f},
                          {0.178f, 0.14f},
                          {0.155f, 0.14f},
                          {0.145f, 0.06f}},
                         12);
    // The water's radius is between those of the inner wall, about 0.146 here, and the outer,
    // about 0.157, so its edge disappears into the wall.
    m.Paint(0x7FD0F5).Disc({0, 0.07f, 0}, 0.15f);
    m.Paint(White).Sphere({0.08f, 0.08f, 0.05f}, 0.035f, 6).Sphere({0.1f, 0.078f, -0.01f}, 0.024f, 5);
    std::vector<Vec3> handle;
    for (Vec2 point : Outlines::Arc({}, 0.18f, 0, 180))
        handle.push_back({point.x, 0.12f + point.y * 0.8f, point.y * 0.55f});
    m.Paint(Steel).Tube(handle, 0.007f, 4);
}

void Mop(MeshBuilder& m) {
    m.Paint(Wood).Rod({0, -0.62f, 0}, {0, 0.3f, 0}, 0.016f);
    m.Paint(Danger)
        .Capsule({0, 0.26f, 0}, {0, 0.36f, 0}, 0.021f, 6)
        .Cone({0, -0.64f, 0}, {0, -0.56f, 0}, 0.055f, 0.02f, 8);
    // Nine strands, 40 degrees apart, spreading from a radius of 0.025 to 0.09 as they fall.
    m.Paint(0xF1EBDD).Around(9, [&] {
        m.Tube({{0.025f, -0.63f, 0}, {0.07f, -0.7f, 0}, {0.09f, -0.83f, 0}}, 0.021f, 4);
    });
}

// Built on the first call and kept. `Name::` tells the item's name from the function of the same
// name.
const std::vector<Named>& Supplies() {
    namespace Name = ItemTemplates;
    static const std::vector<Named> models{{Name::StomachRelief, StomachRelief},
                                           {Name::HeadacheRelief, HeadacheRelief},
                                           {Name::PepperOintment, PepperOintment},
                                           {Name::Ethanol, Ethanol},
                                           {Name::Bandages, Bandages},
                                           {Name::Paper, Paper},
                                           {Name::Towel, Towel},
                                           {Name::Shampoo, Shampoo},
                                           {Name::LuxuryShampoo, LuxuryShampoo},
                                           {Name::Razor, Razor},
                                           {Name::CleanUpTools, CleanUpTools}};
    return models;
}

} // namespace Content::ItemModels
