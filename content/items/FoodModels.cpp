// The canteen's tray, and what goes on it. A helping is about 0.13 m across and rests 0.045 below its centre.
#include "content/items/ItemModels.h"
#include "content/items/Items.h"
#include "content/kit/Paints.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace Content::ItemModels {
namespace {

using namespace Paints;

constexpr Color Crust = Color::Hex(0xDB9440);

// The side rims run the full 0.32 and cover the corners. The other two stop at x = 0.21, just
// where the side rims begin, so they meet without overlapping.
void Tray(MeshBuilder& m) {
    m.Paint(0x3FA7A0).Block({}, {0.45f, 0.012f, 0.31f});
    m.Paint(0x5CC4BC);
    m.MirrorX([&] { m.Block({0.22f, 0, 0}, {0.02f, 0.03f, 0.32f}); });
    m.MirrorZ([&] { m.Block({0, 0, 0.15f}, {0.42f, 0.03f, 0.02f}); });
}

void Bread(MeshBuilder& m) {
    m.Paint(Crust).Capsule({-0.03f, -0.005f, 0}, {0.03f, -0.005f, 0}, 0.04f, 8);
    m.Paint(0xF8E0AC).Row(3, {0.03f, 0, 0}, [&] { m.Ellipsoid({-0.03f, 0.024f, 0}, {0.008f, 0.016f, 0.03f}, 4); });
}

// The icing is a slightly thinner ring raised by 0.009. Its top is at 0.011 against 0.005 for the
// dough, while lower down it is hidden inside. The sprinkles lie at 0.012, just above it.
void Doughnut(MeshBuilder& m) {
    m.Paint(Crust).Torus({0, -0.02f, 0}, 0.042f, 0.025f, Math::Up, 9, 5);
    m.Paint(Pink).Torus({0, -0.011f, 0}, 0.042f, 0.022f, Math::Up, 9, 5);
    m.Paint(White).Around(6, [&] { m.Panel({0.042f, 0.012f, 0}, {0.014f, 0.005f}, Math::Up); });
}

void Croissant(MeshBuilder& m) {
    m.Paint(0xEDB054).Ellipsoid({0, -0.01f, 0.015f}, {0.026f, 0.035f, 0.038f}, 6);
    m.MirrorX([&] {
        // One radius for each point of the path, so the arm tapers from the thick middle to the
        // tip.
        m.Paint(Crust).Tube({{0.01f, -0.014f, 0.015f}, {0.045f, -0.022f, 0}, {0.062f, -0.034f, -0.04f}},
                            {0.031f, 0.024f, 0.007f}, 6);
    });
}

// `y` is roughly the top of the fruit. The stalk starts 0.015 below it, so that it is rooted in
// the flesh: the apple passes 0.045, and its stalk starts at 0.03, under the dimple at 0.036.
void Stalk(MeshBuilder& m, float y) {
    m.Paint(DarkWood).Rod({0, y - 0.015f, 0}, {0.004f, y + 0.02f, 0}, 0.004f, 4);
    m.Paint(Leaf).Ellipsoid({0.02f, y + 0.012f, 0}, {0.018f, 0.005f, 0.01f}, 4);
}

void Apple(MeshBuilder& m) {
    m.Paint(0xE23B3B).Lathe(
        {}, {{0, -0.042f}, {0.026f, -0.045f}, {0.05f, -0.01f}, {0.05f, 0.022f}, {0.028f, 0.046f}, {0, 0.036f}}, 9);
    Stalk(m, 0.045f);
}

void Banana(MeshBuilder& m) {
    m.Paint(0xFFDD45).Tube(
        {{-0.072f, 0.02f, 0}, {-0.05f, -0.012f, 0}, {0, -0.026f, 0}, {0.05f, -0.012f, 0}, {0.07f, 0.025f, 0}},
        {0.006f, 0.018f, 0.021f, 0.018f, 0.007f}, 5);
    m.Paint(DarkWood).Cylinder({0.069f, 0.022f, 0}, {0.074f, 0.042f, 0}, 0.006f, 4);
}

void Pear(MeshBuilder& m) {
    m.Paint(0xA8D048).Lathe(
        {}, {{0, -0.045f}, {0.032f, -0.04f}, {0.046f, -0.012f}, {0.027f, 0.025f}, {0.018f, 0.055f}, {0, 0.064f}}, 8);
    Stalk(m, 0.064f);
}

void Drumstick(MeshBuilder& m) {
    m.Paint(0xB8622B).TaperedCapsule({-0.032f, -0.006f, 0}, {0.015f, -0.004f, 0}, 0.039f, 0.02f, 7);
    m.Paint(White).Rod({0.02f, -0.004f, 0}, {0.062f, 0, 0}, 0.009f, 5);
    m.MirrorZ([&] { m.Sphere({0.064f, 0, 0.009f}, 0.013f, 5); });
}

void Steak(MeshBuilder& m) {
    const std::vector<Vec2> cut{{-0.065f, 0},      {-0.045f, -0.035f}, {0, -0.028f}, {0.04f, -0.05f},
                                {0.066f, -0.015f}, {0.05f, 0.035f},    {0, 0.048f},  {-0.045f, 0.035f}};
    // Laid flat by the turn. The meat has a smaller outline than the fat but is thicker, 0.036
    // against 0.03, so it shows 0.003 on each face and leaves the fat as a border. The bone's disc
    // at -0.009 is just above the meat's top at -0.01.
    m.At({0, -0.028f, 0}, {90, 0, 0}, [&] {
        m.Paint(0xF6DDC4).Extrude({}, cut, 0.03f);
        m.Paint(0xB5442F).Push({}, {}, {0.88f, 0.86f, 1}).Extrude({}, cut, 0.036f).Pop();
    });
    m.Paint(White).Disc({0.022f, -0.009f, 0}, 0.012f, Math::Up, 6);
}

void Sausage(MeshBuilder& m) {
    // Smoothing cuts each of the two spans into 3, which makes 7 points, one for each radius
    // below. A change to the 3 needs a matching list of radii.
    m.Paint(0xC4523A).Tube(
        Outlines::Smooth({{-0.066f, -0.022f, -0.02f}, {0, -0.022f, 0.015f}, {0.066f, -0.022f, -0.02f}}, 3),
        {0.008f, 0.02f, 0.023f, 0.023f, 0.023f, 0.02f, 0.008f}, 6);
    m.Paint(Token).Tube({{-0.04f, 0, -0.008f},
                         {-0.02f, 0.002f, 0.018f},
                         {0, 0.002f, 0.005f},
                         {0.02f, 0.002f, 0.018f},
                         {0.04f, 0, -0.008f}},
                        0.004f, 3);
}

} // namespace

// AddItemModel looks these names up by exact spelling. The names of the dishes in FoodsConfig have
// to match them, or building such a dish throws.
const std::vector<Named>& Foods() {
    static const std::vector<Named> models{{ItemTemplates::Tray, Tray},
                                           {"Bread", Bread},
                                           {"Doughnut", Doughnut},
                                           {"Croissant", Croissant},
                                           {"Apple", Apple},
                                           {"Banana", Banana},
                                           {"Pear", Pear},
                                           {"Drumstick", Drumstick},
                                           {"Steak", Steak},
                                           {"Sausage", Sausage}};
    return models;
}

} // namespace Content::ItemModels
