/*
 * Models the hats and lists them by suit id. A hat is drawn around the middle of its brim at the
 * origin, and Worn then moves and tilts it into place on the head, so the drawing functions
 * needn't know where the head is. Crown, Brim and Ribbon are shared building blocks. They leave
 * their colour on the builder, and several hats rely on this by adding shapes straight after them
 * without painting again.
 */
#include "characters/suits/SuitTypes.h"
#include "content/characters/wardrobe/Garments.h"
#include "platform/modelling/Outlines.h"

namespace Content::Garments {
namespace {

using namespace SuitTypes;

constexpr std::uint32_t White = 0xF6F4EE, Black = 0x2B2B33, Red = 0xD9363E, Gold = 0xFFC93C;

/// Models from the middle of the brim, which sits tipped back above the brows.
template <void (*Hat)(MeshBuilder&)>
void Worn(MeshBuilder& m) {
    // The hat is a template argument rather than a captured value, so that Worn<Cap> is a plain
    // function and fits the pointer in Accessory.
    m.At({0, 0.115f, -0.012f}, {-14, 0, 0}, [&] { Hat(m); });
}

void Crown(MeshBuilder& m, std::uint32_t color, float height = 0.18f) {
    m.Paint(color).Dome({}, {0.243f, height, 0.243f}, 12);
}

void Brim(MeshBuilder& m, std::uint32_t color, float radius, float curl = 0) {
    m.Paint(color).Lathe(
        {}, {{0.2f, -0.01f}, {radius - 0.05f, -0.005f}, {radius, curl}, {radius - 0.05f, 0.018f}, {0.2f, 0.02f}}, 12);
}

// The radius must be a little more than the wall it goes round: 0.25 over the usual crown of
// 0.243, for example.
void Ribbon(MeshBuilder& m, std::uint32_t color, float radius, float height = 0.06f) {
    m.Paint(color).Lathe({}, {{radius - 0.04f, 0}, {radius, 0}, {radius - 0.004f, height}, {radius - 0.04f, height}},
                         12);
}

void Helmet(MeshBuilder& m) {
    Crown(m, Gold, 0.2f);
    m.At({0, 0, 0.02f}, [&] { Brim(m, Gold, 0.29f); });
    // Narrow, but higher and longer than the crown (0.225 against 0.2, 0.255 against 0.243), so it
    // stands out as a ridge from front to back.
    m.Paint(0xF0A818).Dome({}, {0.05f, 0.225f, 0.255f}, 8);
}

void Cap(MeshBuilder& m) {
    Crown(m, 0x2F6FD6);
    m.Paint(Red).Dome({0, 0, 0.22f}, {0.17f, 0.03f, 0.17f}, 8).Sphere({0, 0.18f, 0}, 0.022f, 4);
    // Just outside the dome and facing along its slope, so that it lies on the cloth.
    m.Paint(White).Disc({0, 0.085f, 0.218f}, 0.04f, {0, 0.5f, 0.87f}, 6);
}

void Stetson(MeshBuilder& m) {
    const int first = m.VertexCount();
    Brim(m, 0xA86B38, 0.39f);
    // Bends the vertices added since `first`, so the crown has to come afterwards to stay
    // straight. The lift grows with the cube of the distance: about 0.014 at x = 0.2 but 0.1 at
    // the rim, 0.39.
    m.Deform([](Vec3 p) { return p + Vec3(0, std::pow(std::abs(p.x), 3.0f) * 1.7f, 0); }, first);
    // The last point drops from 0.235 to 0.19 at the centre, which dents the top.
    m.Lathe({}, {{0.232f, 0}, {0.19f, 0.21f}, {0.12f, 0.235f}, {0, 0.19f}}, 10);
    Ribbon(m, 0x54351F, 0.238f);
}

void TopHat(MeshBuilder& m) {
    Brim(m, Black, 0.32f, 0.015f);
    m.Cone({}, {0, 0.34f, 0}, 0.22f, 0.24f, 12);
    Ribbon(m, Red, 0.234f, 0.09f);
}

void ShowHat(MeshBuilder& m) {
    Brim(m, 0x9B59D0, 0.45f, 0.05f);
    m.Lathe({}, {{0.235f, 0}, {0.18f, 0.23f}, {0, 0.26f}}, 10);
    Ribbon(m, White, 0.24f);
    m.Paint(Gold).Ring({0, 0.024f, 0}, 0.33f, 0.38f, Math::Up, 12);
    m.Paint(0xFF7FA8).Tube({{0.22f, 0.04f, 0.08f}, {0.28f, 0.26f, 0}, {0.3f, 0.42f, -0.16f}}, {0.015f, 0.065f, 0.01f},
                           5);
}

void Toque(MeshBuilder& m) {
    m.Paint(White).Lathe({}, {{0.232f, 0}, {0.215f, 0.17f}}, 12).Sphere({0, 0.27f, 0}, 0.17f, 6);
    m.Around(5, [&] { m.Sphere({0, 0.23f, 0.15f}, 0.135f, 6); });
}

void Bicorne(MeshBuilder& m) {
    Crown(m, Black);
    const auto flap =
        Outlines::Symmetric({{0.2f, -0.01f}, {0.39f, 0.02f}, {0.24f, 0.13f}, {0.13f, 0.25f}, {0.01f, 0.28f}});
    m.At({0, 0, 0.225f}, {-8, 0, 0}, [&] {
        // The gold copy is larger, slightly lower and set back, so it shows as a border: 0.39 x
        // 1.07 = 0.417 wide to a side.
        m.Extrude({}, flap, 0.04f)
            .Paint(Gold)
            .Push({0, -0.008f, -0.008f}, {}, {1.07f, 1.1f, 1})
            .Extrude({}, flap, 0.03f)
            .Pop();
        m.Paint(White).Disc({0, 0.16f, 0.023f}, 0.048f, Math::Forward, 8);
        // One slanting bone and its mirror image make the cross.
        m.MirrorX([&] { m.Beam({-0.07f, 0.045f, 0.02f}, {0.07f, 0.1f, 0.02f}, {0.016f, 0.016f}); });
        m.Paint(Black).MirrorX([&] { m.Disc({0.018f, 0.162f, 0.026f}, 0.012f, Math::Forward, 5); });
    });
}

void Bowler(MeshBuilder& m) {
    Brim(m, 0x5A4636, 0.31f, 0.03f);
    Crown(m, 0x5A4636, 0.26f);
    Ribbon(m, Black, 0.25f);
}

void PartyHat(MeshBuilder& m) {
    m.At({0.02f, 0.08f, 0}, {0, 0, -10}, [&] {
        m.Paint(0x9B59D0).Cone({}, {0, 0.36f, 0}, 0.15f, 0, 10);
        // The bands follow the cone, about 0.005 outside it: at height 0.08 the cone's radius is
        // 0.117 and the band's 0.122.
        m.Paint(Gold)
            .Lathe({}, {{0.122f, 0.08f}, {0.1f, 0.135f}}, 10)
            .Lathe({}, {{0.072f, 0.2f}, {0.054f, 0.245f}}, 10);
        m.Paint(0xFF7FA8).Sphere({0, 0.36f, 0}, 0.04f, 5);
    });
}

void ArmyHelmet(MeshBuilder& m) {
    m.Paint(0x66783C).Lathe(
        {}, {{0.2f, -0.02f}, {0.285f, -0.02f}, {0.255f, 0.04f}, {0.225f, 0.14f}, {0.13f, 0.215f}, {0, 0.235f}}, 12);
    m.Paint(White).At({0, 0.095f, 0.24f}, {-17, 0, 0},
                      [&] { m.Extrude({}, Outlines::Star(5, 0.055f, 0.024f), 0.016f); });
}

void SantaHat(MeshBuilder& m) {
    m.Paint(Red).Tube({{0, 0.02f, 0}, {0.01f, 0.17f, 0}, {0.1f, 0.3f, -0.02f}, {0.26f, 0.26f, -0.03f}},
                      {0.23f, 0.17f, 0.085f, 0.025f}, 9);
    m.Paint(White).Torus({0, 0.025f, 0}, 0.225f, 0.05f, Math::Up, 10, 5).Sphere({0.29f, 0.23f, -0.03f}, 0.055f, 6);
}

void HornedHelmet(MeshBuilder& m) {
    Crown(m, 0xA9B2BE, 0.2f);
    Ribbon(m, 0x8A5128, 0.254f);
    m.Paint(0xFFF1D0).MirrorX([&] {
        // The horns start at 0.19, inside the crown, so their open roots are covered.
        m.Tube({{0.19f, 0.08f, 0}, {0.32f, 0.13f, 0}, {0.37f, 0.23f, 0}, {0.35f, 0.34f, 0}},
               {0.06f, 0.052f, 0.036f, 0.005f}, 6);
    });
}

void RoyalCrown(MeshBuilder& m) {
    Crown(m, 0xB02A48, 0.19f);
    Ribbon(m, Gold, 0.252f, 0.085f);
    m.Around(7, [&] {
        // The gem leaves its blue on the brush, so gold is set again on each turn.
        m.Paint(Gold).Extrude({0, 0.08f, 0.232f}, {{-0.09f, 0}, {0.09f, 0}, {0, 0.13f}}, 0.02f);
        m.Paint(0x35C8E8).Disc({0, 0.045f, 0.254f}, 0.022f, Math::Forward, 4);
    });
}

} // namespace

const std::vector<Accessory>& Hats() {
    // No hat is an entry too, with an empty model, so that its id can be found and chosen like the
    // others.
    static const std::vector<Accessory> hats{
        {HatsNone, [](MeshBuilder&) {}},  {HatsWorkingHelmet, Worn<Helmet>}, {HatsCap, Worn<Cap>},
        {HatsCowboy, Worn<Stetson>},      {HatsCylinder, Worn<TopHat>},      {HatsLasVegas, Worn<ShowHat>},
        {HatsChef, Worn<Toque>},          {HatsPirate, Worn<Bicorne>},       {HatsGentelmens, Worn<Bowler>},
        {HatsParty, Worn<PartyHat>},      {HatsMilitary, Worn<ArmyHelmet>},  {HatsSanta, Worn<SantaHat>},
        {HatsViking, Worn<HornedHelmet>}, {HatsCrown, Worn<RoyalCrown>},
    };
    return hats;
}

} // namespace Content::Garments
