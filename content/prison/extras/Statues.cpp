/*
 * Builds the yard's statue plinth and five figures that stand on it, of which one shows at the
 * start. Plain functions draw the meshes, with the origin underfoot. AddStatues places the plinth,
 * and AddStatue hangs a figure on its top as a child object with a StatueObject, whose pointer
 * goes to the StatueController on the plinth. The four figures on offer are built up front and
 * switched off; the default one is kept apart from that list and left on.
 */
#include "characters/suits/SuitTypes.h"
#include "content/characters/body/Heads.h"
#include "content/characters/wardrobe/Garments.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/prison/extras/Extras.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"
#include "player/interaction/ObjectHighligher.h"
#include "world/rewards/StatueController.h"
#include "world/rewards/StatueObject.h"

namespace Content {
namespace {

// Shared by the model and AddStatue: the top slab is made to end at this height, and the figures
// stand at it.
constexpr float PlinthHeight = 1;

void PlinthModel(MeshBuilder& m) {
    m.Paint(Paints::Concrete).Cylinder({}, {0, 0.25f, 0}, 1.15f, 16, 0.04f);
    m.Paint(Paints::Plaster)
        .Block({0, 0.25f, 0}, {1.2f, 0.62f, 1.2f})
        .Block({0, 0.85f, 0}, {1.4f, PlinthHeight - 0.85f, 1.4f}, 0.04f);
    m.Paint(Paints::Token).Box({0, 0.56f, 0.6f}, {0.6f, 0.26f, 0.03f});
}

void BallAndChain(MeshBuilder& m) {
    // The ball rests on the plinth, its centre being one radius up. Chrome is set last so that the
    // links and the cuff below take it.
    m.Paint(Paints::Steel).Sphere({-0.12f, 0.5f, 0}, 0.5f, 12).Paint(Paints::Chrome);
    // The middle link is turned a quarter so that the three interlock.
    for (float link = 0; link < 3; ++link)
        m.Torus({0.02f + 0.1f * link, 1.04f + 0.19f * link, 0}, 0.11f, 0.035f, link == 1 ? Math::Right : Math::Forward,
                8, 4);
    m.Torus({0.36f, 1.72f, 0}, 0.22f, 0.06f, Math::Forward, 10, 5);
}

void Warden(MeshBuilder& m) {
    m.Push({}, {}, Vec3(1.25f));
    Tailor(m, BodyStyle::Muscle)
        .Shirt(0xFFFFFF)
        .Sleeves(0xFFFFFF, 0.74f)
        .Trousers(0xFFFFFF)
        .Belt(0x999999, 0xFFFFFF)
        .Hands();
    Garments::OnFeet(Garments::Find(Garments::Shoes(), SuitTypes::ShoesBiker).model)(m);
    for (const auto& part : {Heads::Skull(HeadStyle::MuscleHead), Heads::Eyelids(), Heads::Nose(NoseStyle::Nose2),
                             Heads::Eyebrows(EyebrowsStyle::Eyebrows3)})
        part(m);
    Rig::OnHead(Garments::Find(Garments::Hats(), SuitTypes::HatsCap).model)(m);
    m.Pop();
}

void Lion(MeshBuilder& m) {
    m.Paint(0xE8B04A).TaperedCapsule({0, 0.4f, -0.25f}, {0, 0.95f, 0.08f}, 0.4f, 0.3f).Sphere({0, 1.4f, 0.28f}, 0.3f);
    m.MirrorX([&] {
        m.Paint(0xE8B04A)
            .Capsule({0.18f, 0.1f, 0.36f}, {0.18f, 0.85f, 0.22f}, 0.11f, 6)
            .Ellipsoid({0.19f, 0.08f, 0.44f}, {0.13f, 0.09f, 0.17f}, 6);
        m.Ellipsoid({0.36f, 0.24f, -0.12f}, {0.17f, 0.25f, 0.34f}, 7).Sphere({0.24f, 1.66f, 0.28f}, 0.08f, 5);
        m.Paint(0xFFF1D0)
            .Sphere({0.07f, 1.3f, 0.54f}, 0.095f, 6)
            .Paint(Paints::Ink)
            .Sphere({0.115f, 1.48f, 0.54f}, 0.035f, 5);
    });
    // No paint is set for the nose: it takes the Ink left over from the eyes.
    m.Sphere({0, 1.38f, 0.61f}, 0.045f, 5)
        .Paint(0xE8B04A)
        .Tube({{0, 0.15f, -0.55f}, {0.3f, 0.3f, -0.66f}, {0.45f, 0.7f, -0.55f}}, 0.04f, 5);
    // The star is the mane: 0.3 deep around z = 0.12, it ends at 0.27, and the face reaches out of
    // it to 0.58.
    m.Paint(0xA85A28)
        .Sphere({0.45f, 0.75f, -0.55f}, 0.1f, 5)
        .Extrude({0, 1.38f, 0.12f}, Outlines::Star(11, 0.58f, 0.44f), 0.3f, 0.05f);
}

void Jailbird(MeshBuilder& m) {
    for (int band = 0; band < 6; ++band) {
        // Gives radius and height on an ellipse: (0, 0) at step 0, (0.56, 0.48) at step 3 and back
        // to radius 0 at height 0.96. Neighbouring bands share a ring, so the stripes meet without
        // a gap.
        const auto ring = [](int step) {
            return Vec2(0.56f * std::sin(Math::Pi * step / 6), 0.48f - 0.48f * std::cos(Math::Pi * step / 6));
        };
        m.Paint(band % 2 ? Paints::Ink : Paints::White)
            .Push({}, {}, {1, 1, 1.2f})
            .Lathe({}, {ring(band), ring(band + 1)}, 12)
            .Pop();
    }
    m.Paint(Paints::Token)
        .Sphere({0, 1.2f, 0.25f}, 0.38f, 12)
        .Cone({0, 0.6f, -0.5f}, {0, 0.98f, -0.82f}, 0.2f, 0.02f, 6);
    m.MirrorX([&] {
        m.Paint(Paints::Token)
            .Ellipsoid({0.55f, 0.55f, -0.05f}, {0.09f, 0.22f, 0.36f}, 7)
            .Paint(Paints::Ink)
            .Sphere({0.16f, 1.32f, 0.56f}, 0.05f, 6);
    });
    m.Paint(Paints::Jumpsuit).Ellipsoid({0, 1.14f, 0.64f}, {0.2f, 0.07f, 0.18f}, 8);
}

void GoldenKey(MeshBuilder& m) {
    m.Glow(Paints::Token, 0.25f)
        .Cylinder({}, {0, 1.5f, 0}, 0.1f)
        .Torus({0, 1.85f, 0}, 0.36f, 0.1f, Math::Forward)
        .Torus({0, 1.4f, 0}, 0.11f, 0.05f, Math::Up, 10, 4);
    m.Box({0.26f, 0.28f, 0}, {0.42f, 0.16f, 0.12f}, 0.02f).Box({0.22f, 0.58f, 0}, {0.34f, 0.16f, 0.12f}, 0.02f);
}

// The 3.2 high aiming box is centred 0.6 above the plinth's top, so it runs from the ground, 1
// below, to 2.2 above.
StatueObject* AddStatue(SceneObject& plinth, const char* id, LocalizedString title, const Model& model) {
    SceneObject& object = AddPart(plinth, id, {0, PlinthHeight, 0}, 0, model);
    auto& statue = object.Add<StatueObject>();
    statue.id = id;
    statue.title = std::move(title);
    // As wide as the plinth's top: people stand on its base ring, and a wider box would take the aim from them.
    statue.highlighter = MakeAimable(object, {1.4f, 3.2f, 1.4f}, {0, 0.6f, 0});
    return &statue;
}

} // namespace

void AddStatues(PrisonParts& prison) {
    SceneObject& plinth = AddProp(prison.ObjectOf(FloorPlan::Yard), "Plinth", FloorPlan::StatuePlace, 0, PlinthModel);
    auto& statues = plinth.Add<StatueController>();
    statues.defaultObject = AddStatue(plinth, "default", {"Amenities", "statue"}, BallAndChain);
    // In the order of the cards that offer them.
    for (auto [id, model] : {std::pair("warden", &Warden), {"lion", &Lion}, {"duck", &Jailbird}, {"key", &GoldenKey}}) {
        statues.statueObjects.push_back(AddStatue(plinth, id, {"Popovers", std::string("statue_") + id}, model));
        statues.statueObjects.back()->Node().SetActive(false);
    }
    // The front of the list is the warden, whose clothes are modelled in white; another figure put
    // first would get this brown wash instead.
    statues.statueObjects.front()->Node().Get<MeshRenderer>().SetMaterial(
        Material({.wash = Color::Hex(0xB9803F, 0.85f)}));
}

} // namespace Content
