/*
 * Cuts the tops and trousers and lists them by suit id. A cut is a plain function that lays cloth
 * on a Tailor first and then patches, bands and details over it, with higher layers in front where
 * patches overlap. Since x on the front is a share of the half width, one cut serves the different
 * builds. The tables at the end pair each cut with the skin it leaves bare, which has to agree
 * with where its sleeves or legs end.
 */
#include "characters/suits/SuitTypes.h"
#include "content/characters/wardrobe/Garments.h"
#include "platform/modelling/Outlines.h"

namespace Content::Garments {
namespace {

using namespace SuitTypes;
using enum SkinType;

constexpr std::uint32_t White = 0xF6F4EE, Black = 0x2B2B33, Orange = 0xF28C28, Red = 0xD9363E, Gold = 0xFFC93C;
constexpr std::uint32_t Leather = 0x7A4A28, Denim = 0x3F67A0, Blue = 0x2F6FD6, Silver = 0xB9C2CC;
// These are heights above the floor, so the shorter sleeve has the larger number: 0.98 against
// 0.77.
constexpr float Long = Tailor::LongSleeve, Short = Tailor::ShortSleeve;

// For entries without cloth. They still produce a part and a suit, so taking a garment off is a
// choice like any other.
void Nothing(Tailor&) {}

void Badge(Tailor& t, std::uint32_t color, float x, float y, float radius) {
    // The inner radius is 0.48 of the outer one, so the points stay sharp at whatever size is
    // asked for.
    t.Brush(color).Extrude(t.Front(x, y, 0.012f), Outlines::Star(5, radius, radius * 0.48f), 0.03f);
}

void PrisonShirt(Tailor& t) {
    // A lower half width of 0 brings the bib to a point, which gives the V of the neck. Other tops
    // use the same trick.
    t.Shirt(Orange).Sleeves(Orange, Short).Bib(White, 1.12f, 0, 1.26f, 0.9f).Collar(0xD9741A);
    // The black strip needs layer 2 to lie in front of the white patch it is printed on.
    t.Buttons(0x8A4A12, 0, 0.86f, 1.06f, 3, 0.012f)
        .Pocket(White, -0.72f, -0.22f, 1.03f, 1.1f)
        .Pocket(Black, -0.64f, -0.3f, 1.055f, 1.075f, 2);
    t.Brush(White).Box(t.Back(1.06f), {0.2f, 0.1f, 0.03f}).Paint(Black).Row(4, {0.04f, 0, 0}, [&] {
        // Four bars from -0.06 in steps of 0.04 end at 0.06, so the row is centred. The plate is
        // 0.03 thick, and -0.017 puts the bars 0.002 beyond its rear face.
        t.Brush(Black).Panel(t.Back(1.06f) + Vec3(-0.06f, 0, -0.017f), {0.022f, 0.055f}, -Math::Forward);
    });
}

void Hoodie(Tailor& t) {
    t.Shirt(0x4FA382).Sleeves(0x4FA382, Long).Bib(0x3E8A6C, 0.83f, 0.6f, 0.94f, 0.4f);
    t.Pocket(White, -0.2f, -0.14f, 1.05f, 1.2f).Pocket(White, 0.14f, 0.2f, 1.05f, 1.2f);
    t.Brush(0x3E8A6C).Ellipsoid(t.Back(1.2f), {0.16f, 0.09f, 0.08f}, 6);
}

void StripedShirt(Tailor& t) {
    t.Shirt(White).Sleeves(White, Long);
    // Body stripes are 0.07 high with 0.08 between them. The lowest arm band starts at 0.80, still
    // above the sleeve's end at 0.77.
    for (float y : {0.82f, 0.97f, 1.12f}) t.Hoop(Black, y, y + 0.07f).ArmHoop(Black, y - 0.02f, y + 0.04f);
}

void Waistcoat(Tailor& t) {
    // The first bib has the colour of the sleeves, so the leather seems to hang open over a shirt.
    // The neckerchief is on layer 3 to cover both.
    t.Shirt(Leather)
        .Sleeves(0x7FB2DE, Long)
        .Bib(0x7FB2DE, 0.78f, 0.2f, 1.22f, 0.45f)
        .Bib(Red, 1.08f, 0, 1.24f, 0.8f, 3);
    Badge(t, Gold, -0.58f, 1.05f, 0.042f);
}

void DinnerJacket(Tailor& t) {
    t.Shirt(Black)
        .Sleeves(Black, Long)
        .ArmHoop(White, Long - 0.01f, Long + 0.025f)
        .Bib(White, 0.88f, 0, 1.24f, 0.7f)
        .Buttons(Black, 0, 0.98f, 1.08f, 2, 0.01f);
    MeshBuilder& m = t.Brush(Red);
    // Half a bow tie, a cone narrowing from 0.035 to 0.01 at the knot, and its mirror image.
    m.At(t.Front(0, 1.18f, 0.02f), [&] { m.MirrorX([&] { m.Cone({0.065f, 0, 0}, {}, 0.035f, 0.01f, 4); }); });
}

void FlowerShirt(Tailor& t) {
    t.Shirt(0x1FB5C4).Sleeves(0x1FB5C4, Short).Collar(White);
    for (Vec2 at :
         {Vec2(-0.55f, 0.88f), {0.1f, 0.86f}, {0.62f, 0.95f}, {-0.2f, 1.0f}, {0.35f, 1.08f}, {-0.62f, 1.1f}}) {
        // The side decides the colour: x = -0.55 is pink and 0.1 is gold.
        Badge(t, at.x < 0 ? 0xFF7FA8 : Gold, at.x, at.y, 0.042f);
    }
}

void Singlet(Tailor& t) {
    t.Shirt(Red).Hoop(White, 0.79f, 0.82f).Bib(White, 1.16f, 0.2f, 1.25f, 0.9f);
    // The two patches meet at height 1.06 and share their edge at -0.25, so they read as one
    // figure.
    t.Pocket(White, -0.25f, 0.25f, 1.06f, 1.1f).Pocket(White, -0.25f, -0.05f, 0.9f, 1.06f);
}

void ChefJacket(Tailor& t) {
    t.Shirt(White).Sleeves(White, Long).Bib(Red, 1.13f, 0, 1.25f, 0.9f, 2);
    t.Buttons(Black, -0.3f, 0.87f, 1.08f, 3).Buttons(Black, 0.3f, 0.87f, 1.08f, 3);
}

void PirateCoat(Tailor& t) {
    // The lift of 0.014, against the usual 0.005, makes the cuffs stand out as if turned back.
    t.Shirt(0x9C2433).Sleeves(0x9C2433, Long).ArmHoop(Gold, Long, Long + 0.06f, 0.014f).Skirt(0x9C2433, 0.6f);
    t.Bib(White, 0.82f, 0.15f, 1.24f, 0.55f)
        .Buttons(Gold, -0.42f, 0.88f, 1.08f, 3)
        .Buttons(Gold, 0.42f, 0.88f, 1.08f, 3)
        .Belt(Black, Gold);
}

void DoctorCoat(Tailor& t) {
    t.Shirt(White).Sleeves(White, Long).Skirt(White, 0.58f).Bib(0x5CC4B8, 0.98f, 0, 1.24f, 0.6f);
    // The two red bars cross at their middles, x = -0.56 and y = 1.0325; move them together to
    // keep the cross even. A count of 1 with equal heights gives a single disc.
    t.Pocket(Red, -0.74f, -0.38f, 1.02f, 1.045f)
        .Pocket(Red, -0.62f, -0.5f, 0.995f, 1.07f)
        .Buttons(Silver, 0.5f, 1, 1, 1, 0.028f)
        .Pocket(Black, 0.37f, 0.43f, 1.02f, 1.21f, 2);
}

void ClownShirt(Tailor& t) {
    t.Shirt(Gold).Sleeves(0x9B59D0, Long);
    for (float y : {0.88f, 0.99f, 1.1f}) t.Brush(Red).Sphere(t.Front(0, y), 0.036f, 5);
    MeshBuilder& m = t.Brush(White);
    // Turned by 90 degrees so that the star lies flat around the neck as a ruff.
    m.At({0, 1.235f, 0}, {90, 0, 0}, [&] { m.Extrude({}, Outlines::Star(10, 0.25f, 0.19f), 0.04f); });
}

void BikerJacket(Tailor& t) {
    t.Shirt(Black)
        .Sleeves(Black, Short)
        .Bib(0x8E949C, 0.78f, 0.22f, 1.24f, 0.5f)
        .Collar(0x45454F)
        .Buttons(White, 0, 1.02f, 1.02f, 1, 0.035f);
    t.Pocket(Silver, -0.8f, -0.45f, 1.03f, 1.045f)
        .Pocket(Silver, 0.45f, 0.8f, 1.03f, 1.045f)
        .Hoop(Silver, 0.78f, 0.795f);
}

void SantaCoat(Tailor& t) {
    t.Shirt(Red)
        .Sleeves(Red, Long)
        .ArmHoop(White, Long, Long + 0.06f, 0.018f)
        .Bib(White, 0.8f, 0.16f, 1.22f, 0.2f)
        .Hoop(White, 1.21f, 1.27f, 0.02f)
        .Belt(Black, Gold);
}

void SpaceSuit(Tailor& t) {
    t.Shirt(White)
        .Sleeves(White, Long)
        .ArmHoop(Orange, 1.02f, 1.07f)
        .Hoop(Silver, 1.22f, 1.27f, 0.03f)
        .Pocket(0x5B6675, -0.45f, 0.45f, 0.97f, 1.11f);
    // Single buttons used as lamps, both within the grey panel that spans 0.97 to 1.11.
    t.Buttons(Red, -0.22f, 1.04f, 1.04f, 1, 0.022f).Buttons(0x4CC26B, 0.22f, 1.04f, 1.04f, 1, 0.022f);
    t.Brush(Silver).Box(t.Back(1.04f), {0.3f, 0.32f, 0.2f}, 0.03f);
}

void HeroSuit(Tailor& t) {
    t.Shirt(Blue).Sleeves(Blue, Long).ArmHoop(Red, Long, Long + 0.07f);
    Badge(t, Gold, 0, 1.05f, 0.1f);
    // The brush still has the bones of the last operation, so the cape is bound to the chest
    // explicitly and moves as one stiff piece.
    MeshBuilder& m = t.Brush(Red).Bone(Rig::Chest);
    m.At(t.Back(1.1f) + Vec3(0, 0.12f, 0), {12, 0, 0}, [&] {
        // Widens from 0.34 at the shoulders to 0.6 at the hem. With the tilt of 12 degrees, its
        // 0.66 of length reaches from 1.22 down to about 0.57.
        m.Extrude({}, {{-0.17f, 0}, {-0.3f, -0.66f}, {0.3f, -0.66f}, {0.17f, 0}}, 0.02f);
    });
}

void StripedTrousers(Tailor& t) {
    t.Trousers(White);
    for (float y : {0.18f, 0.33f, 0.48f, 0.62f}) t.LegHoop(Black, y, y + 0.07f);
}

} // namespace

const std::vector<Tailored>& Tops() {
    // The bare skin follows the sleeves: Wrist for long ones, Forearm for short ones, ArmFull for
    // none and WithBody where there is no cloth. Change a sleeve and its entry here together, or
    // skin will be missing or doubled.
    static const std::vector<Tailored> tops{
        {BodyNone, WithBody, Nothing},
        {BodyNacked, WithBody, Nothing},
        {BodyPrison, Forearm, PrisonShirt},
        {BodyNonPrison, Wrist, Hoodie},
        {BodyPrisonLines, Wrist, StripedShirt},
        {BodyCowboy, Wrist, Waistcoat},
        {BodyTuxedo, Wrist, DinnerJacket},
        {BodyHawaiian, Forearm, FlowerShirt},
        {BodySport, ArmFull, Singlet},
        {BodyChef, Wrist, ChefJacket},
        {BodyPirate, Wrist, PirateCoat},
        {BodyDoctor, Wrist, DoctorCoat},
        {BodyClown, Wrist, ClownShirt},
        {BodyBiker, Forearm, BikerJacket},
        {BodySanta, Wrist, SantaCoat},
        {BodyAstronaut, Wrist, SpaceSuit},
        {BodyHero, Wrist, HeroSuit},
    };
    return tops;
}

const std::vector<Tailored>& Bottoms() {
    // A constant passed by value needs no capture, and without captures the lambdas below can
    // convert to the plain function pointer in Tailored.
    constexpr float Knee = Tailor::ShortLeg;
    // Legs is given where the trousers stop well above the ankle, at 0.52, 0.46 or 0.3. Those of
    // full length, down to 0.13, say None because no leg shows beneath them.
    static const std::vector<Tailored> bottoms{
        {PantsNone, None, Nothing},
        {PantsNacked, Legs, [](Tailor& t) { t.Trousers(White, 0.52f).LegDots(Red, 0.5f, 0.022f); }},
        {PantsPrison, None, [](Tailor& t) { t.Trousers(0xE9821F).LegHoop(0xFFB366, 0.13f, 0.18f); }},
        {PantsNonPrison, None, [](Tailor& t) { t.Trousers(Denim).LegHoop(0x8FB0DA, 0.13f, 0.18f); }},
        {PantsPrisonLines, None, StripedTrousers},
        {PantsCowboy, None, [](Tailor& t) { t.Trousers(Denim).LegHoop(0xB9814A, 0.15f, 0.6f).Belt(Leather, Gold); }},
        {PantsTuxedo, None, [](Tailor& t) { t.Trousers(Black).Seam(0x6A6A78); }},
        {PantsHawaiian, Legs, [](Tailor& t) { t.Trousers(0xFF7F66, Knee).LegDots(White, Knee, 0.028f); }},
        {PantsSport, Legs, [](Tailor& t) { t.Trousers(Red, Knee).Seam(White, Knee); }},
        {PantsChef, None, [](Tailor& t) { t.Trousers(0x777C88).LegDots(White, 0.15f, 0.016f); }},
        {PantsPirate, Legs, [](Tailor& t) { t.Trousers(0x4A3A5E, 0.3f).LegHoop(Red, 0.3f, 0.35f).Belt(Red, Gold); }},
        {PantsDoctor, None, [](Tailor& t) { t.Trousers(0x5CC4B8); }},
        {PantsClown, None,
         [](Tailor& t) { t.Trousers(0x3FBF6B).LegDots(Gold, 0.18f, 0.034f).LegHoop(White, 0.13f, 0.18f, 0.03f); }},
        {PantsBiker, None, [](Tailor& t) { t.Trousers(0x33333D).LegHoop(0x55555F, 0.35f, 0.46f).Belt(Black, Silver); }},
        {PantsSanta, None, [](Tailor& t) { t.Trousers(Red).LegHoop(White, 0.13f, 0.21f, 0.02f); }},
        {PantsAstronaut, None,
         [](Tailor& t) { t.Trousers(White).LegHoop(Silver, 0.35f, 0.46f).LegHoop(Orange, 0.55f, 0.59f); }},
        {PantsHero, None,
         [](Tailor& t) { t.Trousers(Blue).Hoop(Red, 0.62f, 0.78f, 0).LegHoop(Red, 0.62f, 0.72f).Belt(Gold, Red); }},
    };
    return bottoms;
}

} // namespace Content::Garments
