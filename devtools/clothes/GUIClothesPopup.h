/// A development screen for trying suits on a prisoner: pick a build once, then categories and items. Nothing is saved.
#pragma once

#include <map>

#include "characters/looks/PrisonerSkin.h"
#include "devtools/clothes/GUISuitPanel.h"

// Declares the preview screen with its panels, build buttons and prisoner components. Clicks and
// choices arrive at the public handlers. The chosen category is remembered between them, because
// the item's event brings only an id.
class PrisonerSkinChanger;
class PrisonerSuitComponent;

namespace Prototypes::Clothes::Scripts {

class GUIClothesPopup final : public Component {
public:
    Required<GUISuitCategoryPanel> categoryPanel{"categoryPanel"};
    Required<GUISuitTypePanel> typePanel{"typePanel"};
    Required<PrisonerSkinChanger> skinChanger{"skinChanger"};
    Required<PrisonerSuitComponent> suitComponent{"suitComponent"};
    Required<Button> fatButton{"fatButton"};
    Required<Button> thinButton{"thinButton"};
    Required<Button> muscleButton{"muscleButton"};

    void OnFatClick();
    void OnThinClick();
    void OnMuscleClick();
    void OnCategorySelected(BodyPartType category);
    void OnSuitTypeSelected(const std::string& id);

private:
    void WhenStarted() override;
    void CreateClothesTypesLists();
    void SetupPrisoner(BodyStyle style);
    void StartChangingClothes();

    BodyPartType _selectedBodyPartType = BodyPartType::Body;
    // Filled for every category when the screen starts, with the left-out items already gone; the
    // type panel gets its ids from here.
    std::map<BodyPartType, std::vector<std::string>> _idsByCategory;
};

} // namespace Prototypes::Clothes::Scripts
