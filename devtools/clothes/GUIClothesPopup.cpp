/*
 * Wires the preview's two panels and three build buttons together. A build button dresses a random
 * prisoner of that build, hides all three buttons and brings up the categories; a category shows
 * its items, and an item is put on at once. The item lists are made once at the start, so choosing
 * a category only looks them up.
 */
#include "devtools/clothes/GUIClothesPopup.h"

#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "characters/suits/SuitTypes.h"
#include "platform/canvas/Button.h"

namespace Prototypes::Clothes::Scripts {

void GUIClothesPopup::WhenStarted() {
    categoryPanel->OnCategorySelected += {this, &GUIClothesPopup::OnCategorySelected};
    typePanel->OnSuitTypeSelected += {this, &GUIClothesPopup::OnSuitTypeSelected};
    fatButton->OnClick += {this, &GUIClothesPopup::OnFatClick};
    thinButton->OnClick += {this, &GUIClothesPopup::OnThinClick};
    muscleButton->OnClick += {this, &GUIClothesPopup::OnMuscleClick};
    CreateClothesTypesLists();
}

void GUIClothesPopup::CreateClothesTypesLists() {
    using namespace SuitTypes;
    for (BodyPartType category : EnumValues<BodyPartType>()) {
        std::vector<std::string>& ids = _idsByCategory[category] = Of(category);
        // All four ids are tried on every list; `std::erase` does nothing where one is absent, so
        // no category needs a case of its own.
        for (const char* leftOut : {BodyNone, PantsNone, ShoesNone, HatsWorkingHelmet}) std::erase(ids, leftOut);
    }
}

void GUIClothesPopup::OnFatClick() {
    SetupPrisoner(BodyStyle::Fat);
    StartChangingClothes();
}

void GUIClothesPopup::OnThinClick() {
    SetupPrisoner(BodyStyle::Thin);
    StartChangingClothes();
}

void GUIClothesPopup::OnMuscleClick() {
    SetupPrisoner(BodyStyle::Muscle);
    StartChangingClothes();
}

void GUIClothesPopup::SetupPrisoner(BodyStyle style) {
    PrisonerSkin skin = PrisonerSkin::RandomStyle();
    // Overwrites the random build, while the rest of the look stays random. The same skin then
    // goes to both components, so that body and suit agree.
    skin.bodyStyle = style;
    skinChanger->SetSkin(skin);
    suitComponent->Init(skin);
    suitComponent->SetSuits(PrisonerSuitData::CreateBasePrisonerSuit(-1, false).prisonerSuit);
}

void GUIClothesPopup::StartChangingClothes() {
    for (Button* button : {fatButton.Get(), thinButton.Get(), muscleButton.Get()}) button->Node().SetActive(false);
    categoryPanel->GenerateButtons();
}

void GUIClothesPopup::OnCategorySelected(BodyPartType category) {
    _selectedBodyPartType = category;
    if (_idsByCategory.contains(category)) typePanel->ShowButtons(_idsByCategory[category]);
}

void GUIClothesPopup::OnSuitTypeSelected(const std::string& id) {
    suitComponent->SetSuit(_selectedBodyPartType, id);
}

} // namespace Prototypes::Clothes::Scripts
