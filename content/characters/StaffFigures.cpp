/*
 * Builds four characters: Brit, Boss, Cook and Avatar. Each public function fills a StaffLook with
 * a skin and plain functions that draw clothes and headgear, and AddStaffFigure turns it into a
 * rigged figure. Heads supplies the head's parts, Garments the shoes, and a Tailor cut for the
 * body style draws the clothes. Meshes are cached by part name, so a look's name must stand for
 * one set of shapes. The Cook and the Avatar then add their own extras to the finished figure.
 */
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/suits/SuitTypes.h"
#include "content/characters/Figures.h"
#include "content/characters/body/Heads.h"
#include "content/characters/wardrobe/Garments.h"
#include "platform/modelling/Outlines.h"

namespace Content {
namespace {

constexpr std::uint32_t Navy = 0x27406B, Sky = 0x9CC4EC, White = 0xF6F4EE, Black = 0x23232B, Gold = 0xFFC93C;

struct StaffLook {
    std::string name;
    PrisonerSkin skin;
    SkinType bareArms;
    // A plain function pointer, so only a lambda without captures fits here. The same holds for
    // `headgear`.
    void (*clothes)(Tailor&);
    /// Hat, glasses and hair, from the head's centre. What is white and tinted takes the hair's colour.
    void (*headgear)(MeshBuilder&);
    const char* shoes = SuitTypes::ShoesGeneralDark;
};

// The face, skull, nose and brows are cached under shared names and reused between looks, while
// arms, headgear and clothes carry the look's own name. Skin and hair colours go into materials,
// so they need no meshes of their own.
Figure AddStaffFigure(SceneObject& root, const std::string& clipsName, const StaffLook& look) {
    const Figure figure = Rig::Build(root, clipsName);
    SceneObject& parts = figure.model->AddChild("Looks");
    const PrisonerSkin& skin = look.skin;
    const Material flesh(Heads::ColorOf(skin.skinColor)), hair(Heads::ColorOf(skin.hairColor));
    Rig::AddPart(parts, "Face", Heads::Face());
    Rig::AddPart(parts, "Eyelids", Heads::Eyelids(), flesh);
    Rig::AddPart(parts, EnumName(skin.headStyle), Heads::Skull(skin.headStyle), flesh);
    Rig::AddPart(parts, EnumName(skin.noseStyle), Heads::Nose(skin.noseStyle), flesh);
    Rig::AddPart(parts, EnumName(skin.eyebrowsStyle), Heads::Eyebrows(skin.eyebrowsStyle), hair);
    Rig::AddPart(
        parts, look.name + " Arms", [&](MeshBuilder& m) { Tailor(m, skin.bodyStyle).Skin(look.bareArms).Hands(); },
        flesh);
    Rig::AddPart(parts, look.name + " Headgear", Rig::OnHead(look.headgear), hair);
    Rig::AddPart(parts, look.name + " Clothes", [&](MeshBuilder& m) {
        Tailor tailor(m, skin.bodyStyle);
        look.clothes(tailor);
    });
    Rig::AddPart(parts, look.shoes, Garments::OnFeet(Garments::Find(Garments::Shoes(), look.shoes).model));
    return figure;
}

// Tinting is switched off here and not switched back on, so hair that should take the material's
// colour has to be modelled before the cap.
void PeakedCap(MeshBuilder& m) {
    m.Tinted(false).At({0, 0.14f, -0.005f}, {-12, 0, 0}, [&] {
        m.Paint(Black)
            .Lathe({}, {{0.245f, -0.01f}, {0.24f, 0.05f}}, 12)
            .Dome({0, -0.012f, 0.19f}, {0.18f, 0.025f, 0.15f}, 8);
        m.Paint(Navy).Lathe({}, {{0.24f, 0.05f}, {0.295f, 0.13f}, {0.26f, 0.16f}, {0, 0.18f}}, 12);
        // The crown's radius at this height is about 0.264 (0.24 + 0.055 * 0.035 / 0.08), so a
        // star at 0.275 stands just in front of it.
        m.Paint(Gold).Extrude({0, 0.085f, 0.275f}, Outlines::Star(5, 0.05f, 0.025f), 0.03f);
    });
}

void BackHair(MeshBuilder& m) {
    m.Ellipsoid({0, 0.04f, -0.05f}, {0.25f, 0.17f, 0.205f}, 9);
}

// Layer 2 puts the black strip 0.008 above the shirt cloth, so it lies over a bib of a lower
// layer.
void Insignia(Tailor& t) {
    t.Bib(Black, 0.93f, 0.12f, 1.2f, 0.07f, 2).Belt(Black, Gold);
    t.Brush(Gold).Extrude(t.Front(-0.55f, 1.08f, 0.008f), Outlines::Star(5, 0.045f, 0.023f), 0.03f);
}

void BritsHead(MeshBuilder& m) {
    BackHair(m);
    m.MirrorX([&] {
        m.Tube({{0.03f, 0.16f, 0.19f}, {0.19f, 0.11f, 0.13f}, {0.245f, -0.02f, 0.03f}, {0.235f, -0.15f, 0.03f}},
               {0.03f, 0.05f, 0.055f, 0.03f}, 6);
    });
    m.Tube({{0, 0.02f, -0.22f}, {0, 0.02f, -0.32f}, {0, -0.12f, -0.36f}, {0, -0.32f, -0.3f}},
           {0.045f, 0.075f, 0.07f, 0.015f}, 7);
    PeakedCap(m);
    m.MirrorX([&] {
        // These paints escape the hair's colour because PeakedCap has left tinting off. The cones
        // start at x 0.125, within the eye, and end at 0.178, beyond its outer edge near 0.144.
        m.Paint(Black).Cone({0.125f, 0.07f, 0.205f}, {0.178f, 0.098f, 0.195f}, 0.013f, 0, 4);
        m.Paint(0xF59A94).Disc({0.135f, -0.075f, 0.178f}, 0.03f, {0.6f, -0.15f, 0.78f}, 7);
    });
}

} // namespace

Figure AddBritFigure(SceneObject& root) {
    const PrisonerSkin skin{.bodyStyle = BodyStyle::Thin,
                            .headStyle = HeadStyle::ThinHead,
                            .skinColor = SkinColor::SkinColor1,
                            .hairColor = HairColor::HairColor4};
    const auto uniform = [](Tailor& t) {
        t.Shirt(Sky)
            .Sleeves(Sky, Tailor::ShortSleeve)
            .Collar(Navy)
            .Trousers(Navy)
            .Seam(Sky)
            .Pocket(Navy, 0.3f, 0.75f, 1.06f, 1.09f);
        Insignia(t);
    };
    // Forearm skin ends at ShortSleeve, where these sleeves begin. Long sleeves go with
    // SkinType::Wrist, so change the two together or bare gaps appear.
    return AddStaffFigure(root, "Staff", {"Brit", skin, SkinType::Forearm, uniform, BritsHead});
}

Figure AddBossFigure(SceneObject& root) {
    const PrisonerSkin skin{.bodyStyle = BodyStyle::Fat,
                            .eyebrowsStyle = EyebrowsStyle::Eyebrows3,
                            .noseStyle = NoseStyle::Nose2,
                            .skinColor = SkinColor::SkinColor2,
                            .hairColor = HairColor::HairColor6};
    const auto uniform = [](Tailor& t) {
        // A lower half-width of 0 makes the white bib a V, from a point at 0.98 to 0.6 of the
        // trunk's half-width at 1.24.
        t.Shirt(Navy).Sleeves(Navy, Tailor::LongSleeve).Trousers(0x1E3152).Seam(Gold).Bib(White, 0.98f, 0, 1.24f, 0.6f);
        t.ArmHoop(Gold, 0.79f, 0.81f)
            .ArmHoop(Gold, 0.825f, 0.845f)
            .Pocket(0xE5484D, 0.4f, 0.75f, 1.07f, 1.1f)
            .Buttons(Gold, 0, 0.86f, 0.91f, 2);
        MeshBuilder& m = t.Brush(Gold);
        m.MirrorX([&] { m.At({0.24f, 1.25f, 0}, {0, 0, -12}, [&] { m.Box({}, {0.15f, 0.03f, 0.1f}); }); });
        Insignia(t);
    };
    const auto head = [](MeshBuilder& m) {
        BackHair(m);
        PeakedCap(m);
    };
    return AddStaffFigure(root, "Staff", {"Boss", skin, SkinType::Wrist, uniform, head, SuitTypes::ShoesTuxedo});
}

CookFigure AddCookFigure(SceneObject& root) {
    const PrisonerSkin skin{.bodyStyle = BodyStyle::Fat,
                            .eyebrowsStyle = EyebrowsStyle::Eyebrows3,
                            .noseStyle = NoseStyle::Nose4,
                            .skinColor = SkinColor::SkinColor3};
    const auto whites = [](Tailor& t) {
        Garments::Find(Garments::Tops(), SuitTypes::BodyChef).cut(t);
        Garments::Find(Garments::Bottoms(), SuitTypes::PantsChef).cut(t);
        t.Skirt(0x3E8E8A, 0.55f);
    };
    const auto head = [](MeshBuilder& m) {
        BackHair(m);
        // The hat brings its own colours, so tinting goes off after the hair is done and before
        // the hat is modelled.
        Garments::Find(Garments::Hats(), SuitTypes::HatsChef).model(m.Tinted(false));
    };
    CookFigure figure{AddStaffFigure(root, "Cook", {"Cook", skin, SkinType::Wrist, whites, head})};
    // Both places hang from the hands and move with them. The left hand rests at x -0.26, so 0.24
    // brings the tray's place to -0.02, close to the body's middle.
    figure.trayContainer = &figure.leftHand->AddChild("Tray Place", {0.24f, 0.02f, 0.08f});
    figure.foodContainer = &figure.rightHand->AddChild("Food Place", {0, -0.05f, 0.05f});
    return figure;
}

AvatarFigure AddAvatarFigure(SceneObject& root) {
    const PrisonerSkin skin{.bodyStyle = BodyStyle::Muscle,
                            .headStyle = HeadStyle::MuscleHead,
                            .skinColor = SkinColor::SkinColor2,
                            .hairColor = HairColor::HairColor2};
    const auto uniform = [](Tailor& t) {
        t.Shirt(Navy)
            .Sleeves(Navy, Tailor::LongSleeve)
            .ArmHoop(Gold, 0.79f, 0.81f)
            .Bib(Sky, 1.02f, 0, 1.24f, 0.6f)
            .Trousers(0x1E3152);
        Insignia(t);
    };
    const auto head = [](MeshBuilder& m) {
        BackHair(m);
        PeakedCap(m);
    };
    AvatarFigure figure{AddStaffFigure(root, "Prisoner", {"Avatar", skin, SkinType::Wrist, uniform, head})};
    figure.animatorController = &root.Add<PrisonerAnimatorController>();
    // The controller sits on the root and the animator on the model below it, so the animator is
    // handed over explicitly.
    figure.animatorController->animator = figure.animator;
    return figure;
}

} // namespace Content
