/// Shows a look on a prisoner's head: the chosen meshes, in his skin and hair colours.
#pragma once

#include <vector>

#include "characters/looks/PrisonerSkin.h"
#include "platform/rendering/MeshRenderer.h"

// Holds a mesh or material for each choice in `PrisonerSkin`; a look only switches and paints
// them.
class PrisonerSkinChanger final : public Component {
public:
    Required<MeshRenderer> eyebrows1{"eyebrows1"};
    Required<MeshRenderer> eyebrows2{"eyebrows2"};
    Required<MeshRenderer> eyebrows3{"eyebrows3"};
    Required<MeshRenderer> hair1{"hair1"};
    Required<MeshRenderer> hair2{"hair2"};
    Required<MeshRenderer> hair3{"hair3"};
    Required<MeshRenderer> hair4{"hair4"};
    Required<MeshRenderer> hair5{"hair5"};
    Required<MeshRenderer> hair6{"hair6"};
    Required<MeshRenderer> hair7{"hair7"};
    Required<MeshRenderer> hair8{"hair8"};
    Required<MeshRenderer> hairTail{"hairTail"};
    Required<MeshRenderer> fatHead{"fatHead"};
    Required<MeshRenderer> muscleHead{"muscleHead"};
    Required<MeshRenderer> thinHead{"thinHead"};
    Required<MeshRenderer> nose1{"nose1"};
    Required<MeshRenderer> nose2{"nose2"};
    Required<MeshRenderer> nose3{"nose3"};
    Required<MeshRenderer> nose4{"nose4"};
    // Painted in the skin colour with the heads and noses, but not switched on or off here.
    std::vector<MeshRenderer*> eyelids;
    // Numbered like the values of `HairColor`; the skin materials below follow `SkinColor` in the
    // same way.
    Material hairsColor1, hairsColor2, hairsColor3, hairsColor4, hairsColor5, hairsColor6, hairsColor7;
    Material skinColor1, skinColor2, skinColor3, skinColor4, skinColor5, skinColor6;
    Required<MeshRenderer> thinHandsMeshRenderer{"thinHandsMeshRenderer"};
    Required<MeshRenderer> muscleHandsMeshRenderer{"muscleHandsMeshRenderer"};
    Required<MeshRenderer> fatHandsMeshRenderer{"fatHandsMeshRenderer"};
    // Takes the place of the skin material on the current hands while they are bandaged.
    Material bandageMaterial;

    void SetSkin(PrisonerSkin skin);
    void SetRandomSkin();
    // Applies the stored look again, which also shows hair that was hidden and takes off a
    // bandage.
    void UpdateSkin();
    void UpdateHair();
    void HideAllHair();
    // True shows the hair of the stored look, not every hair mesh.
    void SetHairVisible(bool isVisible);
    void SetBandageActive(bool isActive);

    // Each gives none for a value outside its enumeration.
    Material GetSkinColor(SkinColor color) const;
    Material GetHairColor(HairColor color) const;
    MeshRenderer* GetHandsMeshRenderer(BodyStyle style) const;

private:
    // In the order of `HairStyle`, since the position in the list is what picks the mesh.
    std::vector<MeshRenderer*> Hairs() const;

    // The hands that fit the current body; empty until the first `UpdateSkin`.
    Ref<MeshRenderer> _handsMeshRenderer;
    // What the hands get back when the bandage comes off.
    Material _defaultMaterial;
    PrisonerSkin _skin;
};
