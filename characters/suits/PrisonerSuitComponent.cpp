/*
 * Keeps one shared suit record and shows it through five slot changers. Init must come first, as
 * it gives the skin and suit changers their build and materials. SetSuits and SetSuit change what
 * he owns and show it, while the passing looks go to the changers and leave the record alone. That
 * is why RestoreSuits can undo them by showing the record again.
 */
#include "characters/suits/PrisonerSuitComponent.h"

#include "characters/looks/ByEnum.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/suits/BodySuitChangerComponent.h"
#include "characters/suits/SuitTypes.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/core/Make.h"

using namespace SuitTypes;

void PrisonerSuitComponent::Init(PrisonerSkin skin) {
    _skin = skin;
    const Material material = GetSkinMaterial(skin.skinColor, false);
    const Material nakedMaterial = GetSkinMaterial(skin.skinColor, true);
    // Drawn at random once and kept, so that SetTowelActive hides the same towel it has shown.
    _towelObject = SelectTowel(skin.bodyStyle);

    bodySkinChangerComponent->Init(skin.bodyStyle, material, nakedMaterial);
    legsSkinChangerComponent->Init(skin.bodyStyle, material, nakedMaterial);
    shoesSkinChangerComponent->Init(skin.bodyStyle, material, nakedMaterial);
    // The suit changers receive the skin changers prepared above and call SetSkin on them when a
    // suit is activated, so the materials have to be in place first.
    bodySuitChanger->Init(*bodySkinChangerComponent, skin.bodyStyle);
    legsSuitChanger->Init(*legsSkinChangerComponent, skin.bodyStyle);
    shoesSuitChanger->Init(*shoesSkinChangerComponent, skin.bodyStyle);
    hatsSuitChanger->Init();
    glassesSuitChanger->Init();
    _shaveFoamObjects = skin.bodyStyle == BodyStyle::Fat ? fatShaveFoam : shaveFoam;
}

SceneObject* PrisonerSuitComponent::SelectTowel(BodyStyle style) const {
    return EnumerableExtensions::RandomObject(ByEnum(style, {fatTowelObjects, thinTowelObjects, muscleTowelObjects}));
}

Material PrisonerSuitComponent::GetSkinMaterial(SkinColor skinColor, bool forNackedSkin) const {
    if (!forNackedSkin)
        return ByEnum(skinColor, {skinColor1, skinColor2, skinColor3, skinColor4, skinColor5, skinColor6});
    // The position in the list decides the match, so both lists must follow the order of
    // SkinColor.
    return ByEnum(skinColor, {nackedSkinColor1, nackedSkinColor2, nackedSkinColor3, nackedSkinColor4, nackedSkinColor5,
                              nackedSkinColor6});
}

// The record must not be null, because it is dereferenced at once to show it.
void PrisonerSuitComponent::SetSuits(std::shared_ptr<PrisonerSuit> suit) {
    _suit = std::move(suit);
    RestoreSuits();
}

void PrisonerSuitComponent::SetClothesType(ClothesType clothesType) {
    if (clothesType == ClothesType::InPrison) {
        // A new record leaves the one worn before unchanged for whoever else shares it.
        SetSuits(Make<PrisonerSuit>(BodyPrison, PantsPrison, ShoesGeneralDark, GlassesNone, HatsNone));
    } else {
        SetSuits(Make<PrisonerSuit>(BodyNonPrison, PantsNonPrison, ShoesGeneralLight, GlassesNone, HatsNone));
    }
}

void PrisonerSuitComponent::SetSuit(BodyPartType bodyPartType, const std::string& id) {
    switch (bodyPartType) {
        // The assignment writes the id into the shared record and hands the stored string to the
        // changer, so record and looks change together. The other slots do the same.
        case BodyPartType::Body: bodySuitChanger->SetSuit(_suit->bodySuitType = id); break;
        case BodyPartType::Pants: legsSuitChanger->SetSuit(_suit->pantsSuitType = id); break;
        case BodyPartType::Hats: SetHat(_suit->hatSuitType = id); break;
        case BodyPartType::Glasses: glassesSuitChanger->SetSuit(_suit->glassSuitType = id); break;
        case BodyPartType::Shoes: shoesSuitChanger->SetSuit(_suit->shoesSuitType = id); break;
    }
}

void PrisonerSuitComponent::RestoreSuits() {
    Show(*_suit);
}

void PrisonerSuitComponent::Show(const PrisonerSuit& suit) {
    bodySuitChanger->SetSuit(suit.bodySuitType);
    legsSuitChanger->SetSuit(suit.pantsSuitType);
    shoesSuitChanger->SetSuit(suit.shoesSuitType);
    // Goes through SetHat and not straight to the changer, because the hair has to follow the hat.
    SetHat(suit.hatSuitType);
    glassesSuitChanger->SetSuit(suit.glassSuitType);
}

void PrisonerSuitComponent::SetHat(const std::string& hatId) {
    hatsSuitChanger->SetSuit(hatId);
    // Hair is shown under no hat at all and hidden under any other, whatever its shape. For
    // example, the working helmet hides it, and HatsNone brings it back.
    if (hatId == HatsNone) {
        skinChanger->UpdateHair();
    } else {
        skinChanger->HideAllHair();
    }
}

// Hats and glasses have no naked variant here, so those two values change nothing.
void PrisonerSuitComponent::SetSuitsTypeNacked(BodyPartType bodyPartType) {
    if (bodyPartType == BodyPartType::Body) bodySuitChanger->SetSuit(BodyNacked);
    if (bodyPartType == BodyPartType::Pants) legsSuitChanger->SetSuit(PantsNacked);
    if (bodyPartType == BodyPartType::Shoes) shoesSuitChanger->SetSuit(ShoesNacked);
}

void PrisonerSuitComponent::SetInShower() {
    Show({BodyNone, PantsNone, ShoesNone, GlassesNone, HatsNone});
    // Comes after Show, since activating a suit can set the skin as well and would otherwise
    // replace the full naked one.
    bodySkinChangerComponent->SetSkin(SkinType::FullNaked);
}

void PrisonerSuitComponent::SetWorkingClothesActive(bool isActive) {
    // Taking the helmet off puts back the hat from the record, and with it the right state of the
    // hair.
    SetHat(isActive ? HatsWorkingHelmet : _suit->hatSuitType);
    workingGloves->SetActive(isActive);
}

void PrisonerSuitComponent::SetBoxingGlovesActive(bool isActive) {
    boxingGloves->SetActive(isActive);
}

void PrisonerSuitComponent::SetJoystickActive(bool isActive) {
    joystickObject->SetActive(isActive);
}

void PrisonerSuitComponent::SetTowelActive(bool isActive) {
    // Null until Init has chosen a towel, in which case the call does nothing.
    if (_towelObject) _towelObject->SetActive(isActive);
}
