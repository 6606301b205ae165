/*
 * Turns a stored look into visible meshes and materials. `SetSkin` keeps the look and `UpdateSkin`
 * applies it: one mesh of each kind is switched on, the groups are painted, and the hands that fit
 * the body are chosen. Hiding the hair or bandaging the hands leaves the stored look alone, so
 * either can be undone later.
 */
#include "characters/looks/PrisonerSkinChanger.h"

#include "characters/looks/ByEnum.h"
#include "platform/core/Lists.h"

namespace {

using Renderers = std::vector<MeshRenderer*>;

template <class Style>
void ShowOnly(const Renderers& renderers, Style style) {
    // The style's number is the index: `Hair3` is 2 and leaves only the third mesh active. A
    // number outside the list hides them all.
    for (int index = 0; index < Count(renderers); ++index)
        renderers[index]->Node().SetActive(index == static_cast<int>(style));
}

void Paint(std::initializer_list<Renderers> groups, const Material& material) {
    for (const Renderers& renderers : groups) {
        for (MeshRenderer* renderer : renderers) renderer->SetMaterial(material);
    }
}

} // namespace

void PrisonerSkinChanger::SetSkin(PrisonerSkin skin) {
    _skin = skin;
    UpdateSkin();
}

void PrisonerSkinChanger::SetRandomSkin() {
    SetSkin(PrisonerSkin::RandomStyle());
}

void PrisonerSkinChanger::UpdateSkin() {
    const Renderers eyebrows{eyebrows1, eyebrows2, eyebrows3};
    const Renderers heads{fatHead, muscleHead, thinHead};
    const Renderers noses{nose1, nose2, nose3, nose4};
    ShowOnly(eyebrows, _skin.eyebrowsStyle);
    UpdateHair();
    ShowOnly(heads, _skin.headStyle);
    ShowOnly(noses, _skin.noseStyle);
    // Whole groups are painted, including the meshes that were just hidden.
    Paint({heads, noses, eyelids}, GetSkinColor(_skin.skinColor));
    Paint({Hairs(), eyebrows}, GetHairColor(_skin.hairColor));

    // Has to be chosen before `SetBandageActive` below, which paints this mesh.
    _handsMeshRenderer = GetHandsMeshRenderer(_skin.bodyStyle);
    for (BodyStyle style : EnumValues<BodyStyle>())
        GetHandsMeshRenderer(style)->Node().SetActive(style == _skin.bodyStyle);
    // The hands belong to no suit, so nothing else would give them his colour.
    _defaultMaterial = GetSkinColor(_skin.skinColor);
    // Gives the hands their skin material, and so also takes off a bandage that was on.
    SetBandageActive(false);
}

void PrisonerSkinChanger::UpdateHair() {
    ShowOnly(Hairs(), _skin.hairStyle);
    // The tail has its own flag and may go with any hairstyle.
    hairTail->Node().SetActive(_skin.showHairTail);
}

void PrisonerSkinChanger::HideAllHair() {
    // `_skin` is not touched, so `UpdateHair` can bring the same hair back.
    for (MeshRenderer* hair : Hairs()) hair->Node().SetActive(false);
    hairTail->Node().SetActive(false);
}

void PrisonerSkinChanger::SetHairVisible(bool isVisible) {
    if (isVisible) {
        UpdateHair();
    } else {
        HideAllHair();
    }
}

void PrisonerSkinChanger::SetBandageActive(bool isActive) {
    // Until `UpdateSkin` has chosen the hands there is nothing to paint, and the call has no
    // effect.
    if (_handsMeshRenderer) _handsMeshRenderer->SetMaterial(isActive ? bandageMaterial : _defaultMaterial);
}

Material PrisonerSkinChanger::GetSkinColor(SkinColor color) const {
    return ByEnum(color, {skinColor1, skinColor2, skinColor3, skinColor4, skinColor5, skinColor6});
}

Material PrisonerSkinChanger::GetHairColor(HairColor color) const {
    return ByEnum(color, {hairsColor1, hairsColor2, hairsColor3, hairsColor4, hairsColor5, hairsColor6, hairsColor7});
}

MeshRenderer* PrisonerSkinChanger::GetHandsMeshRenderer(BodyStyle style) const {
    // The list follows `BodyStyle`: fat, thin, muscle. The type is spelled out because it would
    // otherwise be deduced as the `Required` wrapper of the fields.
    return ByEnum<MeshRenderer*>(style, {fatHandsMeshRenderer, thinHandsMeshRenderer, muscleHandsMeshRenderer});
}

std::vector<MeshRenderer*> PrisonerSkinChanger::Hairs() const {
    return {hair1, hair2, hair3, hair4, hair5, hair6, hair7, hair8};
}
