/*
 * Builds the workshop's machines as pairs of meshes, a fixed body and a moving tool. The bodies
 * start from the shared Bench and stack their own parts on its top. The tools are modelled around
 * their own origin, and MachineModelOf hands out the point on the body where that origin belongs.
 * The worker stands at the origin and looks along +z, so the fronts face -z, and flat details lie
 * a few millimetres nearer to him than the surface behind them to keep the two from flickering.
 */
#include "content/prison/workshop/MachineModels.h"

#include "characters/looks/ByEnum.h"
#include "content/kit/Paints.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace Content {
namespace {

// Height of the worktop and the z of the bench's middle. The pivots of the press and the moulder
// are plain numbers, so a change of Top has to be carried over to them by hand.
constexpr float Top = 0.95f, Middle = 0.8f;

void Bench(MeshBuilder& m, Color body, Color top) {
    m.Paint(body)
        .Block({0, 0, Middle}, {1.3f, Top - 0.07f, 0.8f}, 0.03f)
        .Paint(top)
        .Block({0, Top - 0.07f, Middle}, {1.44f, 0.07f, 0.9f}, 0.02f);
    m.Paint(Paints::Token).Panel({0, 0.14f, 0.395f}, {1.2f, 0.14f}, -Math::Forward);
    m.Paint(Paints::Ink).Row(5, {0.24f, 0, 0}, [&] {
        m.Panel({-0.48f, 0.14f, 0.39f}, {0.11f, 0.14f}, -Math::Forward);
    });
    m.Panel({0.38f, 0.68f, 0.395f}, {0.34f, 0.18f}, -Math::Forward);
    m.Glow(Paints::Money)
        .Disc({0.3f, 0.68f, 0.39f}, 0.045f, -Math::Forward, 8)
        .Glow(Paints::Danger)
        .Disc({0.46f, 0.68f, 0.39f}, 0.045f, -Math::Forward, 8);
}

void SawBench(MeshBuilder& m) {
    Bench(m, Paints::Leaf, Paints::Chrome);
    m.Paint(Paints::Wood)
        .Block({-0.1f, Top, 0.58f}, {0.7f, 0.05f, 0.2f})
        .Paint(0xF0D9A8)
        .Dome({0.45f, Top, 1}, {0.18f, 0.08f, 0.14f}, 6);
    m.Paint(Paints::Danger).Tube({{0, Top, 1.22f}, {0, 1.3f, 1.2f}, {0, 1.38f, 0.95f}, {0, 1.33f, 0.78f}}, 0.05f, 5);
}

void SawBlade(MeshBuilder& m) {
    // The quarter turn puts the axle on x, so the blade stands edge-on to the worker. With its
    // pivot at 0.97, the radius of 0.29 reaches 0.31 above the worktop and the lower part sinks
    // into the bench.
    m.At({}, {0, 90, 0}, [&] { m.Paint(Paints::White).Extrude({}, Outlines::Star(12, 0.29f, 0.23f), 0.02f); });
    m.Paint(Paints::Steel).Cylinder({-0.03f, 0, 0}, {0.03f, 0, 0}, 0.06f, 6);
}

void Press(MeshBuilder& m) {
    Bench(m, Paints::Blue, Paints::Steel);
    m.Paint(Paints::Blue)
        .MirrorX([&] {
            m.Block({0.5f, Top, 0.95f}, {0.16f, 1, 0.3f});
        })
        .Block({0, 1.85f, 0.92f}, {1.3f, 0.34f, 0.5f}, 0.05f);
    m.Paint(Paints::Ink)
        .Block({0, Top, 0.85f}, {0.5f, 0.08f, 0.4f})
        .Glow(0xFF8A3C)
        .Block({0, Top + 0.08f, 0.85f}, {0.26f, 0.03f, 0.2f});
    m.Paint(Paints::White)
        .Disc({0, 2.02f, 0.665f}, 0.11f, -Math::Forward)
        .Paint(Paints::Danger)
        .Panel({0.02f, 2.05f, 0.66f}, {0.02f, 0.1f}, -Math::Forward);
}

void Ram(MeshBuilder& m) {
    // From the pivot at 1.55 the rod ends at 2.17, inside the crossbeam (1.85 to 2.19), so its
    // upper end is hidden at rest.
    m.Paint(Paints::Chrome).Rod({}, {0, 0.62f, 0}, 0.07f, 8).Paint(Paints::Token).Box({}, {0.46f, 0.16f, 0.36f}, 0.02f);
}

void SolderingStation(MeshBuilder& m) {
    Bench(m, Paints::Teal, Paints::White);
    m.Paint(0x2E9E5B).Block({0, Top, 0.62f}, {0.46f, 0.02f, 0.3f}).Paint(Paints::Ink).Row(3, {0.13f, 0, 0}, [&] {
        m.Block({-0.13f, Top + 0.02f, 0.62f}, {0.08f, 0.02f, 0.12f});
    });
    m.Paint(Paints::Steel)
        .Block({-0.38f, Top, 1.05f}, {0.58f, 0.48f, 0.32f}, 0.03f)
        .Paint(Paints::Ink)
        .Panel({-0.38f, 1.21f, 0.885f}, {0.46f, 0.32f}, -Math::Forward);
    m.Glow(Paints::Money)
        .Tube({{-0.58f, 1.2f, 0.88f},
               {-0.48f, 1.2f, 0.88f},
               {-0.42f, 1.32f, 0.88f},
               {-0.34f, 1.1f, 0.88f},
               {-0.28f, 1.2f, 0.88f},
               {-0.18f, 1.2f, 0.88f}},
              0.01f, 3);
}

void RobotArm(MeshBuilder& m) {
    m.Paint(Paints::Ink).Cylinder({}, {0, 0.1f, 0}, 0.12f, 8).Sphere({0, 0.62f, 0}, 0.07f, 6);
    m.Paint(Paints::Jumpsuit)
        .Beam({}, {0, 0.62f, 0}, {0.08f, 0.08f})
        .Beam({0, 0.62f, 0}, {-0.26f, 0.4f, -0.34f}, {0.07f, 0.07f});
    // With the pivot at {0.4, 0.95, 1.02} the tip comes to {0.12, 1.05, 0.66}, just above the last
    // chip on the board. Moving either the pivot or the board breaks that match.
    m.Paint(Paints::Chrome).Cone({-0.26f, 0.4f, -0.34f}, {-0.28f, 0.1f, -0.36f}, 0.04f, 0.005f, 5);
}

void Moulder(MeshBuilder& m) {
    Bench(m, Paints::Purple, Paints::Chrome);
    m.Paint(Paints::White)
        .Block({-0.2f, Top, 0.95f}, {0.8f, 0.5f, 0.5f}, 0.06f)
        .Paint(Paints::Ink)
        .Panel({-0.2f, 1.14f, 0.695f}, {0.44f, 0.24f}, -Math::Forward);
    m.Paint(Paints::Token).Cone({-0.2f, 1.45f, 0.95f}, {-0.2f, 1.95f, 0.95f}, 0.08f, 0.3f);
    m.Paint(Paints::Pink)
        .Dome({-0.2f, 1.95f, 0.95f}, {0.26f, 0.12f, 0.26f}, 7)
        .Block({-0.2f, Top, 0.58f}, {0.2f, 0.09f, 0.12f});
    m.Paint(Paints::Steel).Block({0.34f, Top, 0.85f}, {0.16f, 0.3f, 0.16f});
}

void MouldLever(MeshBuilder& m) {
    m.Paint(Paints::Chrome).Rod({}, {0, 0, -0.44f}, 0.025f).Paint(Paints::Danger).Sphere({0, 0, -0.44f}, 0.06f, 6);
}

} // namespace

MachineModel MachineModelOf(FactoryType type) {
    // The rows carry no key, so their order has to follow the values of FactoryType.
    return ByEnum<MachineModel>(type, {{SawBench, SawBlade, {0, Top + 0.02f, 0.92f}, "machines/Saw"},
                                       {Press, Ram, {0, 1.55f, 0.88f}, "machines/Press"},
                                       {SolderingStation, RobotArm, {0.4f, Top, 1.02f}, "machines/Solderer"},
                                       {Moulder, MouldLever, {0.34f, 1.22f, 0.85f}, "machines/Moulder"}});
}

} // namespace Content
