/// Shows the patch of skin that the clothes of one zone (body, legs or feet) leave bare.
#pragma once

#include <map>
#include <vector>

#include "characters/looks/PrisonerSkin.h"
#include "platform/rendering/MeshRenderer.h"

/// How much skin an item leaves visible.
NAMED_ENUM(SkinType, None, Wrist, Forearm, ArmFull, WithBody, Legs, Feet, FullNaked);

/// Marks one patch's mesh.
class Skin final : public Component {
public:
    ::BodyStyle bodyStyle{};
    SkinType partType = SkinType::None;
    Required<MeshRenderer> partRenderer{"partRenderer"};

    ::BodyStyle BodyStyle() const { return bodyStyle; }
    SkinType PartType() const { return partType; }
    MeshRenderer& PartRenderer() const { return *partRenderer; }
};

class SkinChangerComponent final : public Component {
public:
    std::vector<Skin*> skins;

    void Init(BodyStyle bodyStyle, Material baseMaterial, Material nakedMaterial);
    /// The patch of that type for this build, or null.
    Skin* GetSkin(SkinType type) const;
    void SetSkin(SkinType partType);

private:
    std::map<BodyStyle, std::map<SkinType, Skin*>> _skinsByStyle;
    Skin* _currentSkin = nullptr;
    BodyStyle _bodyStyle{};
    Material _material;
    Material _nakedMaterial;
};
