/*
 * Holds the table of footwear, in which each entry pairs a suit id with a function that models a
 * single shoe, its toe towards +z. Sole, Shoe and Boot lay down the shared shapes, and an entry
 * then adds its own details over them. The table is built on the first call of Shoes() and is
 * shared by reference from then on. OnFeet turns such a function into a modeller that puts the
 * shoe on both feet of the rig.
 */
#include "characters/suits/SuitTypes.h"
#include "content/characters/wardrobe/Garments.h"

namespace Content::Garments {
namespace {

using namespace SuitTypes;

constexpr std::uint32_t White = 0xF6F4EE, Black = 0x2B2B33, Red = 0xD9363E, Gold = 0xFFC93C;

// The lathe has a radius of 1, so the scale gives half the width and half the length. Centring it
// at length - 0.1 keeps the heel at z = -0.1 whatever the length: 0.15 puts the toe at 0.2, and
// 0.18 puts it at 0.26.
void Sole(MeshBuilder& m, std::uint32_t color, float length = 0.15f) {
    m.Paint(color)
        .Push({0, 0, length - 0.1f}, {}, {0.083f, 1, length})
        .Lathe({}, {{0, 0}, {1, 0}, {1, 0.03f}, {0, 0.03f}}, 8)
        .Pop();
}

void Shoe(MeshBuilder& m, std::uint32_t upper, std::uint32_t sole, float length = 0.15f) {
    m.Push({0, 0, length - 0.1f}, {}, {0.083f, 1, length});
    m.Paint(sole).Lathe({}, {{0, 0}, {1, 0}, {1, 0.028f}}, 8);
    m.Paint(upper).Lathe({}, {{1, 0.028f}, {0.82f, 0.085f}, {0, 0.115f}}, 8).Pop();
    // The ankle comes after the Pop, so it stays round instead of being stretched with the foot.
    // It takes the upper's colour, the last one painted, and so does the leg in Boot.
    m.Rod({0, 0.05f, -0.005f}, {0, 0.15f, -0.005f}, 0.062f, 7);
}

void Boot(MeshBuilder& m, std::uint32_t upper, std::uint32_t cuff, float height) {
    Shoe(m, upper, Black);
    m.Lathe({}, {{0.084f, 0.06f}, {0.108f, height}}, 7);
    // The cuff starts at radius 0.09, inside the leg, so no gap shows beneath it: at a height of
    // 0.25 the leg's radius there is about 0.102.
    m.Paint(cuff).Lathe({}, {{0.09f, height - 0.05f}, {0.116f, height - 0.05f}, {0.122f, height}, {0.04f, height}}, 7);
}

} // namespace

const std::vector<Accessory>& Shoes() {
    static const std::vector<Accessory> shoes{
        {ShoesNone, [](MeshBuilder&) {}},
        {ShoesNacked, [](MeshBuilder&) {}, SkinType::Feet},
        {ShoesGeneralDark, [](MeshBuilder& m) { Shoe(m, 0x343A48, 0xD8D5CC); }},
        {ShoesGeneralLight, [](MeshBuilder& m) { Shoe(m, White, 0xB9A27C); }},
        {ShoesCowboy,
         [](MeshBuilder& m) {
             Boot(m, 0x8A5128, 0xC98F55, 0.25f);
             m.Paint(Gold).Cone({0, 0.06f, -0.08f}, {0, 0.06f, -0.15f}, 0.008f, 0.03f, 4);
         }},
        {ShoesTuxedo,
         [](MeshBuilder& m) {
             Shoe(m, Black, Black, 0.165f);
             m.Paint(White).Dome({0, 0.07f, 0.03f}, {0.072f, 0.06f, 0.085f}, 6);
         }},
        {ShoesSandals,
         [](MeshBuilder& m) {
             Sole(m, 0xC98F55);
             m.Paint(0x1FB5C4).Torus({0, 0.045f, 0.08f}, 0.056f, 0.014f, Math::Forward, 8, 4);
         },
         SkinType::Feet},
        {ShoesSneakers,
         [](MeshBuilder& m) {
             Shoe(m, Red, White);
             m.Paint(White).Row(2, {0, -0.012f, 0.035f}, [&] { m.Box({0, 0.112f, 0.075f}, {0.07f, 0.014f, 0.016f}); });
         }},
        {ShoesSlippers,
         [](MeshBuilder& m) {
             Shoe(m, 0xFFB3CF, White);
             m.MirrorX([&] {
                 m.Paint(White).Ellipsoid({0.03f, 0.15f, 0.11f}, {0.02f, 0.06f, 0.014f}, 5);
                 m.Paint(Black).Box({0.028f, 0.082f, 0.17f}, Vec3(0.016f));
             });
         }},
        {ShoesPirate, [](MeshBuilder& m) { Boot(m, 0x3A2A22, 0x6B4630, 0.28f); }},
        {ShoesFlippers,
         [](MeshBuilder& m) {
             Shoe(m, Gold, Gold);
             // Turned by 90 degrees, the outline's y runs forward, so the blade reaches from z =
             // 0.08, under the foot, to 0.42.
             m.At({0, 0.018f, 0}, {90, 0, 0}, [&] {
                 m.Paint(0x2FA4E0).Extrude(
                     {}, {{-0.06f, 0.08f}, {0.06f, 0.08f}, {0.11f, 0.42f}, {0, 0.37f}, {-0.11f, 0.42f}}, 0.022f);
             });
         }},
        {ShoesClown,
         [](MeshBuilder& m) {
             Shoe(m, Gold, White, 0.18f);
             m.Paint(Red).Dome({0, 0.005f, 0.21f}, {0.105f, 0.14f, 0.13f}, 8);
         }},
        {ShoesBiker, [](MeshBuilder& m) { Boot(m, Black, 0xB9C2CC, 0.2f); }},
        {ShoesSanta, [](MeshBuilder& m) { Boot(m, Black, White, 0.24f); }},
        {ShoesAstronaut, [](MeshBuilder& m) { Boot(m, 0xDDE2E8, 0xF28C28, 0.22f); }},
        {ShoesHero, [](MeshBuilder& m) { Boot(m, Red, Gold, 0.28f); }},
    };
    return shoes;
}

Rig::Modeller OnFeet(void (*shoe)(MeshBuilder&)) {
    // The pointer is captured by value, so the modeller can outlive this call. A plain function
    // pointer also means that only lambdas without captures fit.
    return [shoe](MeshBuilder& m) {
        Rig::BothSides(m, [&](int side) { m.Bone(Rig::Foot + side).At({Rig::LegX, 0, 0}, [&] { shoe(m); }); });
    };
}

} // namespace Content::Garments
