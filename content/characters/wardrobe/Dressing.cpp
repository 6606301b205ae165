/*
 * Turns head and garment models into mesh parts on the figure and hands them to the components
 * that switch between them. Parts go under two nodes of the figure's model, "Looks" and "Clothes",
 * and start inactive except for the face and eyelids. AddLooks has to run first, because AddSuits
 * stores the skin changer that it returns. Tailored clothes, hands, towels and bare skin are cut
 * once for each build, while hats, glasses and shoes have one mesh for everyone. Many fields are
 * filled through positional lists, so the order inside the braces matters as much as the names.
 */
#include "content/characters/wardrobe/Dressing.h"

#include "characters/looks/ByEnum.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/suits/BodySuitChangerComponent.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "content/characters/body/Heads.h"
#include "content/characters/wardrobe/Garments.h"
#include "content/items/GamePadModel.h"
#include "content/items/ItemModels.h"

namespace Content {
namespace {

using Rig::Modeller;

// The renderer is returned so that the caller can file it in a component; without that nothing
// here would be able to find the part and switch it on.
MeshRenderer& AddHidden(SceneObject& parent, const std::string& name, const Modeller& model) {
    MeshRenderer& part = Rig::AddPart(parent, name, model);
    part.Node().SetActive(false);
    return part;
}

// The build goes into the part's name, since the same garment is added under one parent once for
// each build.
MeshRenderer& AddCut(SceneObject& parent, const std::string& name, BodyStyle build,
                     const std::function<void(Tailor&)>& cut) {
    return AddHidden(parent, name + " " + EnumName(build), [&](MeshBuilder& m) {
        Tailor tailor(m, build);
        cut(tailor);
    });
}

/// One part for each member of the enumeration, in its order.
template <class Style>
void AddStyles(SceneObject& parent, Modeller (*model)(Style), std::initializer_list<Required<MeshRenderer>*> fields) {
    // ByEnum picks the field by position. Two swapped entries still compile, and one style would
    // then show the other's mesh.
    for (Style style : EnumValues<Style>()) *ByEnum(style, fields) = AddHidden(parent, EnumName(style), model(style));
}

// Shade appears in no parameter, so it can't be deduced and the caller has to name it.
template <class Shade>
void SetMaterials(std::initializer_list<Material*> fields) {
    for (Shade shade : EnumValues<Shade>()) *ByEnum(shade, fields) = Material(Heads::ColorOf(shade));
}

// The skin type records which patch of skin has to show with this garment: a short-sleeved top
// carries Forearm, for example. The pointer returned is to the component on the part's own node.
Suit* MarkSuit(MeshRenderer& part, BodyPartType slot, const char* id, SkinType leavesBare) {
    auto& suit = part.Node().Add<Suit>();
    suit.partType = slot;
    suit.id = id;
    suit.skinType = leavesBare;
    return &suit;
}

// Puts the patches of the different builds into one flat list, so a patch is told apart by its
// bodyStyle and partType together. Five types for the top make 5 x 3 = 15 patches.
SkinChangerComponent& AddSkinZone(SceneObject& zone, std::initializer_list<SkinType> types) {
    auto& changer = zone.Add<SkinChangerComponent>();
    for (BodyStyle build : EnumValues<BodyStyle>()) {
        for (SkinType type : types) {
            MeshRenderer& patch = AddCut(zone, EnumName(type), build, [type](Tailor& t) { t.Skin(type); });
            auto& skin = patch.Node().Add<Skin>();
            skin.bodyStyle = build;
            skin.partType = type;
            skin.partRenderer = patch;
            changer.skins.push_back(&skin);
        }
    }
    return changer;
}

// Unlike the skin patches, suits are split into one list per build. The lists are filled from the
// same items in the same order, so an index means the same garment in each of them. The 17 tops
// become 51 parts.
BodySuitChangerComponent& AddTailoredSlot(SceneObject& zone, BodyPartType slot,
                                          const std::vector<Garments::Tailored>& items) {
    auto& changer = zone.Add<BodySuitChangerComponent>();
    for (BodyStyle build : EnumValues<BodyStyle>()) {
        std::vector<Suit*>& suits = *ByEnum(build, {&changer.fatSuits, &changer.thinSuits, &changer.muscleSuits});
        for (const auto& item : items)
            suits.push_back(MarkSuit(AddCut(zone, item.id, build, item.cut), slot, item.id, item.leavesBare));
    }
    return changer;
}

// The caller names the changer type, which needs a `suits` list. Shoes use
// BodySuitChangerComponent as the tailored slots do, but fill `suits` and leave the lists by build
// alone.
template <class Changer>
Changer& AddAccessorySlot(SceneObject& zone, BodyPartType slot, const std::vector<Garments::Accessory>& items) {
    auto& changer = zone.Add<Changer>();
    for (const auto& item : items) {
        // A shoe is modelled once and has to be made into a pair on the feet; hats and glasses are
        // placed from the head.
        const Modeller model = slot == BodyPartType::Shoes ? Garments::OnFeet(item.model) : Rig::OnHead(item.model);
        changer.suits.push_back(MarkSuit(AddHidden(zone, item.id, model), slot, item.id, item.leavesBare));
    }
    return changer;
}

void BoxingGloves(MeshBuilder& m) {
    Rig::BothSides(m, [&](int side) {
        // Adding the side to Palm picks that hand's bone. The cuff runs from 0.65 + 0.08 = 0.73 up
        // to 0.79, past the end of a long sleeve at 0.77, so no wrist shows between them.
        m.Bone(Rig::Palm + side).At({Rig::ShoulderX, 0.65f, 0}, [&] {
            m.Paint(0xD9363E)
                .Ellipsoid({-0.01f, -0.01f, 0}, {0.095f, 0.125f, 0.105f}, 8)
                .Ellipsoid({-0.02f, 0.01f, 0.095f}, {0.042f, 0.06f, 0.045f}, 5);
            m.Paint(0xF6F4EE).Cylinder({0, 0.08f, 0}, {0, 0.14f, 0}, 0.072f, 8);
        });
    });
}

SceneObject& AddGamePad(SceneObject& hand) {
    // A child of the hand itself, so it follows the hand without being bound to bones as the
    // gloves are.
    SceneObject& pad = hand.AddChild("Game Pad", {-0.11f, 0.03f, 0.02f}, {-25, 0, 0});
    pad.Add<MeshRenderer>(Mesh::Cached("figure/Game Pad", [] {
        MeshBuilder m;
        GamePadModel(m);
        return m.Build();
    }));
    pad.SetActive(false);
    return pad;
}

void AddPassingLooks(PrisonerSuitComponent& suit, SceneObject& parent, const Figure& figure) {
    suit.boxingGloves = AddHidden(parent, "Boxing Gloves", BoxingGloves).Node();
    // One pair for the three builds, cut on the muscular one and puffed out by 0.006 to lie over
    // the skin.
    suit.workingGloves = AddHidden(parent, "Work Gloves", [](MeshBuilder& m) {
                             Tailor(m.Paint(0xE8C04A), BodyStyle::Muscle).Hands(0.006f);
                         }).Node();
    // The figure must already have its right hand, as the pointer is followed unchecked.
    suit.joystickObject = AddGamePad(*figure.rightHand);
    // Both lists grow together, so piece n of one is the same piece as n of the other, shaped for
    // a fat face.
    for (int piece = 0; piece < Heads::FoamPieceCount; ++piece) {
        suit.shaveFoam.push_back(&AddHidden(parent, "Foam " + std::to_string(piece), Heads::Foam(piece, false)).Node());
        suit.fatShaveFoam.push_back(
            &AddHidden(parent, "Fat Foam " + std::to_string(piece), Heads::Foam(piece, true)).Node());
    }
    for (BodyStyle build : EnumValues<BodyStyle>()) {
        auto& towels = *ByEnum(build, {&suit.fatTowelObjects, &suit.thinTowelObjects, &suit.muscleTowelObjects});
        // The towel that he was handed, so the shelf's colour.
        const auto wrap = [](Tailor& t) { t.Skirt(ItemModels::TowelColor, 0.5f).Hoop(0xF6F4EE, 0.78f, 0.84f, 0.012f); };
        // The hoop spans the waist at 0.8 and hides the skirt's upper edge. Its lift of 0.012 is
        // twice the usual, which makes it a thick roll.
        towels.push_back(&AddCut(parent, "Towel", build, wrap).Node());
    }
}

} // namespace

PrisonerSkinChanger& AddLooks(SceneObject& root, const Figure& figure) {
    SceneObject& parts = figure.model->AddChild("Looks");
    auto& c = root.Add<PrisonerSkinChanger>();
    // Face and eyelids have no alternatives to choose from, so they skip AddHidden and are visible
    // from the start.
    Rig::AddPart(parts, "Face", Heads::Face());
    c.eyelids = {&Rig::AddPart(parts, "Eyelids", Heads::Eyelids())};
    AddStyles(parts, Heads::Skull, {&c.fatHead, &c.muscleHead, &c.thinHead});
    AddStyles(parts, Heads::Eyebrows, {&c.eyebrows1, &c.eyebrows2, &c.eyebrows3});
    AddStyles(parts, Heads::Nose, {&c.nose1, &c.nose2, &c.nose3, &c.nose4});
    AddStyles(parts, Heads::Hair, {&c.hair1, &c.hair2, &c.hair3, &c.hair4, &c.hair5, &c.hair6, &c.hair7, &c.hair8});
    c.hairTail = AddHidden(parts, "Pony Tail", Heads::PonyTail());
    for (BodyStyle build : EnumValues<BodyStyle>()) {
        *ByEnum(build, {&c.fatHandsMeshRenderer, &c.thinHandsMeshRenderer, &c.muscleHandsMeshRenderer}) =
            AddCut(parts, "Hands", build, [](Tailor& t) { t.Hands(); });
    }
    SetMaterials<SkinColor>({&c.skinColor1, &c.skinColor2, &c.skinColor3, &c.skinColor4, &c.skinColor5, &c.skinColor6});
    SetMaterials<HairColor>({&c.hairsColor1, &c.hairsColor2, &c.hairsColor3, &c.hairsColor4, &c.hairsColor5,
                             &c.hairsColor6, &c.hairsColor7});
    c.bandageMaterial = Material(Color::Hex(0xFAFAF4));
    return c;
}

PrisonerSuitComponent& AddSuits(SceneObject& root, const Figure& figure, PrisonerSkinChanger& looks) {
    using enum SkinType;
    SceneObject& clothes = figure.model->AddChild("Clothes");
    SceneObject &top = clothes.AddChild("Tops"), &bottom = clothes.AddChild("Bottoms"),
                &feet = clothes.AddChild("Shoes");
    auto& s = root.Add<PrisonerSuitComponent>();
    s.skinChanger = looks;
    // These types have to cover what the tops declare as bare. A top with a new type needs its
    // patch added here, or there is no skin to show with it.
    s.bodySkinChangerComponent = AddSkinZone(top, {Wrist, Forearm, ArmFull, WithBody, FullNaked});
    s.legsSkinChangerComponent = AddSkinZone(bottom, {Legs});
    s.shoesSkinChangerComponent = AddSkinZone(feet, {Feet});
    s.bodySuitChanger = AddTailoredSlot(top, BodyPartType::Body, Garments::Tops());
    s.legsSuitChanger = AddTailoredSlot(bottom, BodyPartType::Pants, Garments::Bottoms());
    s.shoesSuitChanger = AddAccessorySlot<BodySuitChangerComponent>(feet, BodyPartType::Shoes, Garments::Shoes());
    s.hatsSuitChanger =
        AddAccessorySlot<SuitChangerComponent>(clothes.AddChild("Hats"), BodyPartType::Hats, Garments::Hats());
    s.glassesSuitChanger =
        AddAccessorySlot<SuitChangerComponent>(clothes.AddChild("Glasses"), BodyPartType::Glasses, Garments::Glasses());
    SetMaterials<SkinColor>({&s.skinColor1, &s.skinColor2, &s.skinColor3, &s.skinColor4, &s.skinColor5, &s.skinColor6});
    // The same shades as above, but in materials of their own, made by a second call.
    SetMaterials<SkinColor>({&s.nackedSkinColor1, &s.nackedSkinColor2, &s.nackedSkinColor3, &s.nackedSkinColor4,
                             &s.nackedSkinColor5, &s.nackedSkinColor6});
    AddPassingLooks(s, clothes, figure);
    return s;
}

} // namespace Content
