/*
 * Indexes the listed skin patches by build and type, then switches between those of one build.
 * Init has to run before SetSkin, which asks GetSkin for the new patch and leaves none shown when
 * there is no match.
 */
#include "characters/suits/SkinChangerComponent.h"

void SkinChangerComponent::Init(BodyStyle bodyStyle, Material baseMaterial, Material nakedMaterial) {
    _bodyStyle = bodyStyle;
    _material = std::move(baseMaterial);
    _nakedMaterial = std::move(nakedMaterial);
    _skinsByStyle.clear();
    for (Skin* skin : skins) _skinsByStyle[skin->BodyStyle()][skin->PartType()] = skin;
}

Skin* SkinChangerComponent::GetSkin(SkinType type) const {
    const auto ofBuild = _skinsByStyle.find(_bodyStyle);
    if (ofBuild == _skinsByStyle.end()) return nullptr;
    const auto found = ofBuild->second.find(type);
    return found == ofBuild->second.end() ? nullptr : found->second;
}

void SkinChangerComponent::SetSkin(SkinType partType) {
    if (_currentSkin) _currentSkin->Node().SetActive(false);
    _currentSkin = GetSkin(partType);
    if (!_currentSkin) return;
    // Wrist alone takes the base material; a Forearm or Legs patch, for example, gets the naked
    // one.
    _currentSkin->PartRenderer().SetMaterial(partType == SkinType::Wrist ? _material : _nakedMaterial);
    _currentSkin->Node().SetActive(true);
}
