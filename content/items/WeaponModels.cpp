// The armory's weapons, gripped at the origin.
#include "content/items/ItemModels.h"
#include "content/kit/Paints.h"
#include "platform/modelling/MeshBuilder.h"

namespace Content::ItemModels {
namespace {

using namespace Paints;

// The handle ends at y 0.09. The weapons that use it start their next piece at 0.08 or 0.085, so
// that no gap shows. The four rings are 0.002 proud of it.
void Grip(MeshBuilder& m, Color color) {
    m.Paint(color)
        .Cylinder({0, -0.08f, 0}, {0, 0.09f, 0}, 0.021f, 8)
        .Ellipsoid({0, -0.085f, 0}, {0.03f, 0.016f, 0.03f}, 8);
    m.Paint(color.Shaded(0.7f)).Row(4, {0, 0.038f, 0}, [&] { m.Rod({0, -0.055f, 0}, {0, -0.047f, 0}, 0.023f, 8); });
}

void Baton(MeshBuilder& m) {
    Grip(m, Steel);
    m.Paint(Chrome).Cylinder({0, 0.085f, 0}, {0, 0.11f, 0}, 0.03f, 10);
    // The shaft widens towards the end. At the band it is about 0.028 thick in radius, so the
    // band's 0.03 stands out.
    m.Paint(0x323A4E).TaperedCapsule({0, 0.1f, 0}, {0, 0.48f, 0}, 0.022f, 0.029f, 10);
    m.Paint(Token).Rod({0, 0.41f, 0}, {0, 0.43f, 0}, 0.03f, 10);
}

void Bat(MeshBuilder& m) {
    Grip(m, Uniform);
    // Begins inside the grip, and thinner than it, which hides the joint. The last point has
    // radius 0 and closes the end.
    m.Paint(0xE6B877).Lathe(
        {}, {{0.019f, 0.08f}, {0.024f, 0.2f}, {0.044f, 0.42f}, {0.047f, 0.58f}, {0.034f, 0.61f}, {0, 0.62f}}, 10);
    m.Paint(Danger).Rod({0, 0.44f, 0}, {0, 0.47f, 0}, 0.047f, 10).Rod({0, 0.485f, 0}, {0, 0.495f, 0}, 0.047f, 10);
}

void Pan(MeshBuilder& m) {
    Grip(m, Danger);
    m.Paint(Chrome).Box({0, 0.15f, 0}, {0.028f, 0.14f, 0.012f});
    // Turns the pan's axis from +y to -z, so that it opens to the front. The egg is placed in the
    // same axes and stays below the rim: the yolk ends at 0.033 and the rim is at 0.045.
    m.At({0, 0.35f, 0.035f}, {-90, 0, 0}, [&] {
        m.Paint(0x3A4050).Lathe(
            {}, {{0, 0}, {0.12f, 0}, {0.15f, 0.045f}, {0.138f, 0.045f}, {0.115f, 0.01f}, {0, 0.01f}}, 16);
        m.Paint(White).Dome({0, 0.01f, 0}, {0.075f, 0.006f, 0.062f});
        m.Paint(Token).Dome({0.01f, 0.013f, 0}, {0.03f, 0.02f, 0.03f}, 8);
    });
}

void Plunger(MeshBuilder& m) {
    m.Paint(Wood).Capsule({0, -0.08f, 0}, {0, 0.42f, 0}, 0.018f);
    // The cup opens away from the grip. Its inside ends at y 0.46, beyond the stick's round tip at
    // 0.438, so the stick does not come through.
    m.Paint(0xC9362F).Lathe({},
                            {{0.018f, 0.38f},
                             {0.03f, 0.38f},
                             {0.032f, 0.42f},
                             {0.072f, 0.45f},
                             {0.088f, 0.5f},
                             {0.1f, 0.505f},
                             {0.1f, 0.525f},
                             {0.078f, 0.525f},
                             {0, 0.46f}},
                            12);
}

void Hammer(MeshBuilder& m) {
    Grip(m, Blue);
    m.Paint(Token)
        .Rod({0, 0.08f, 0}, {0, 0.38f, 0}, 0.018f, 8)
        .Cylinder({0, 0.41f, -0.05f}, {0, 0.41f, 0.05f}, 0.068f, 10);
    m.Paint(Danger).MirrorZ([&] {
        // Three folds from z 0.05 to 0.14 on each side make a head 0.28 long. Their bevels leave
        // the grooves between them.
        m.Row(3, {0, 0, 0.03f}, [&] { m.Cylinder({0, 0.41f, 0.05f}, {0, 0.41f, 0.08f}, 0.08f, 10, 0.012f); });
    });
}

} // namespace

// These names are those of the weapons' configurations, so rename both together.
const std::vector<Named>& Weapons() {
    static const std::vector<Named> models{
        {"Baton", Baton}, {"Baseball Bat", Bat}, {"Frying Pan", Pan}, {"Plunger", Plunger}, {"Squeaky Hammer", Hammer}};
    return models;
}

} // namespace Content::ItemModels
