// What goes into the workshop's machines and what comes out. A product rests 0.06 m below its centre.
#include "content/items/ItemModels.h"
#include "content/items/Items.h"
#include "content/kit/Paints.h"
#include "foundation/config/production/FactoryType.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace Content {
namespace {

using namespace Paints;

// Shared by the finished circuit board and its raw material, so that they match.
constexpr Color Board = Color::Hex(0x23915A);

void WoodenToy(MeshBuilder& m) {
    m.Paint(Wood).Box({0, -0.012f, 0}, {0.08f, 0.045f, 0.15f});
    m.Paint(Danger).Box({0, 0.032f, -0.02f}, {0.07f, 0.045f, 0.07f});
    // The wheels' centres at -0.035 less their radius of 0.025 give the -0.06 on which a product
    // rests.
    m.Paint(DarkWood).MirrorZ([&] { m.Cylinder({-0.055f, -0.035f, 0.045f}, {0.055f, -0.035f, 0.045f}, 0.025f, 7); });
}

void Cog(MeshBuilder& m) {
    m.Paint(Chrome).Cylinder({0, 0, -0.016f}, {0, 0, 0.016f}, 0.046f, 8);
    // Each bar crosses the hub and makes two teeth, so four bars make eight. Half of 0.12 gives
    // the resting height of 0.06.
    for (float angle : {0, 45, 90, 135}) m.At({}, {0, 0, angle}, [&] { m.Box({}, {0.12f, 0.022f, 0.03f}); });
    m.Paint(Ink).MirrorZ([&] { m.Disc({0, 0, 0.017f}, 0.018f, Math::Forward, 7); });
}

void CircuitBoard(MeshBuilder& m) {
    m.Paint(Board).Box({}, {0.13f, 0.12f, 0.012f});
    // Deeper than the board, so that one box shows as a chip on both sides.
    m.Paint(Ink).Box({-0.015f, 0.015f, 0}, {0.05f, 0.05f, 0.026f}).Box({0.04f, 0.02f, 0}, {0.018f, 0.05f, 0.022f});
    m.Paint(Token).Row(4, {0.028f, 0, 0}, [&] { m.Box({-0.042f, -0.046f, 0}, {0.016f, 0.028f, 0.014f}); });
}

void PlasticBrick(MeshBuilder& m) {
    // A block is placed by its underside, so this one fills y -0.06 to 0.02, where the studs
    // begin.
    m.Paint(Pink).Block({0, -0.06f, 0}, {0.13f, 0.08f, 0.13f});
    m.Paint(Pink.Shaded(1.1f)).MirrorXZ([&] {
        m.Cylinder({0.032f, 0.02f, 0.032f}, {0.032f, 0.04f, 0.032f}, 0.02f, 6);
    });
}

void ProductRack(MeshBuilder& m) {
    m.Paint(Wood).Block({}, {0.9f, 0.03f, 0.4f});
    m.Paint(DarkWood);
    // The ends are slightly wider and deeper than the base, so their outer faces do not coincide
    // with its own.
    m.MirrorX([&] { m.Block({0.44f, 0, 0}, {0.025f, 0.1f, 0.41f}); });
    m.MirrorZ([&] { m.Block({0, 0, 0.195f}, {0.86f, 0.06f, 0.02f}); });
}

} // namespace

// The rack is no product: its origin is its underside, so the resting height of 0.06 does not hold
// for it.
const std::vector<ItemModels::Named>& ItemModels::Products() {
    static const std::vector<Named> models{{"Wooden Toy", WoodenToy},
                                           {"Cog", Cog},
                                           {"Circuit Board", CircuitBoard},
                                           {"Plastic Brick", PlasticBrick},
                                           {ItemTemplates::ProductRack, ProductRack}};
    return models;
}

// Draws three pieces, two side by side and one on top. A type without a case draws nothing.
void AddRawMaterialModel(MeshBuilder& m, FactoryType type) {
    const Vec3 pile[] = {{0, -0.05f, -0.07f}, {0.01f, -0.05f, 0.07f}, {-0.01f, 0.05f, 0}};
    const Color plastics[] = {Pink, Blue, Token};
    for (int i = 0; i < 3; ++i) {
        // Each case leaves by `break`, so that the pop below matches this push. A `return` in a
        // case would leave the builder shifted.
        m.Push(pile[i]);
        switch (type) {
            case FactoryType::Wood:
                m.Paint(DarkWood).Rod({-0.24f, 0, 0}, {0.24f, 0, 0}, 0.062f, 7);
                m.Paint(0xEBC38C).MirrorX([&] { m.Disc({0.24f, 0, 0}, 0.062f, Math::Right, 7); });
                break;
            case FactoryType::Steal:
                // `i` varies the shade, 0.85, 0.93 and 1.01, so that the bars can be told apart.
                m.Paint(Chrome.Shaded(0.85f + 0.08f * i))
                    .Extrude({}, {{-0.24f, -0.05f}, {0.24f, -0.05f}, {0.2f, 0.05f}, {-0.2f, 0.05f}}, 0.125f);
                break;
            case FactoryType::Chip:
                m.Paint(Board).Box({}, {0.46f, 0.09f, 0.13f});
                m.Paint(Ink).Row(3, {0.14f, 0, 0}, [&] { m.Box({-0.14f, 0.01f, 0}, {0.07f, 0.085f, 0.07f}); });
                // Deeper than the board by 0.004, which makes a contact strip on its front and its
                // back.
                m.Paint(Token).Box({0, -0.02f, 0}, {0.42f, 0.014f, 0.134f});
                break;
            case FactoryType::Plastic:
                // Here `i` picks the colour, so `plastics` needs an entry for each place in
                // `pile`.
                m.Paint(plastics[i]).Cylinder({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.06f, 8);
                m.Paint(White).Cylinder({-0.25f, 0, 0}, {0.25f, 0, 0}, 0.02f, 5);
                break;
        }
        m.Pop();
    }
}

} // namespace Content
