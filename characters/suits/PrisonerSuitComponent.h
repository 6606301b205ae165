/// Dresses a prisoner: the suit that he owns, and the passing looks of work, sport, gaming, shaving and showering.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/looks/PrisonerSkin.h"
#include "characters/suits/BodyPartType.h"
#include "characters/suits/PrisonerSuit.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

class BodySuitChangerComponent;
class PrisonerSkinChanger;
class SkinChangerComponent;
class SuitChangerComponent;

// Picks one of the two ready-made outfits in SetClothesType.
NAMED_ENUM(ClothesType, InPrison, NonPrison);

// The public fields are the scene's parts and are filled from outside, while the private ones hold
// what Init and SetSuits decide. Init has to run before any suit is shown.
class PrisonerSuitComponent final : public Component {
public:
    // Body, legs and shoes depend on the build and uncover skin, so each is paired in Init with
    // its own skin changer below.
    Required<BodySuitChangerComponent> bodySuitChanger{"bodySuitChanger"};
    Required<BodySuitChangerComponent> legsSuitChanger{"legsSuitChanger"};
    Required<BodySuitChangerComponent> shoesSuitChanger{"shoesSuitChanger"};
    // Hats and glasses are the same for all builds and touch no skin.
    Required<SuitChangerComponent> hatsSuitChanger{"hatsSuitChanger"};
    Required<SuitChangerComponent> glassesSuitChanger{"glassesSuitChanger"};
    Required<SkinChangerComponent> bodySkinChangerComponent{"bodySkinChangerComponent"};
    Required<SkinChangerComponent> legsSkinChangerComponent{"legsSkinChangerComponent"};
    Required<SkinChangerComponent> shoesSkinChangerComponent{"shoesSkinChangerComponent"};
    // Used here for the hair, which SetHat hides or brings back.
    Required<PrisonerSkinChanger> skinChanger{"skinChanger"};
    Material skinColor1, skinColor2, skinColor3, skinColor4, skinColor5, skinColor6;
    // Counterparts of the six above for bare skin, number for number.
    Material nackedSkinColor1, nackedSkinColor2, nackedSkinColor3, nackedSkinColor4, nackedSkinColor5, nackedSkinColor6;
    Required<SceneObject> boxingGloves{"boxingGloves"};
    Required<SceneObject> workingGloves{"workingGloves"};
    Required<SceneObject> joystickObject{"joystickObject"};
    // For thin and muscular builds. The fat one has its own list below.
    std::vector<SceneObject*> shaveFoam;
    std::vector<SceneObject*> fatShaveFoam;
    // One towel is drawn from the list of his build, so a list may hold several variants.
    std::vector<SceneObject*> fatTowelObjects;
    std::vector<SceneObject*> muscleTowelObjects;
    std::vector<SceneObject*> thinTowelObjects;

    void Init(PrisonerSkin skin);
    // Draws anew at each call, so two calls may give different towels. Init keeps the one that is
    // used.
    SceneObject* SelectTowel(BodyStyle style) const;
    Material GetSkinMaterial(SkinColor skinColor, bool forNackedSkin) const;
    // Empty before Init. The reference is to a member which another Init overwrites, so copy the
    // list to keep it.
    const std::vector<SceneObject*>& ShaveFoamObjects() const { return _shaveFoamObjects; }

    // What he owns. Nothing here saves.

    const std::shared_ptr<PrisonerSuit>& Suit() const { return _suit; }
    /// Wears that very record, which `SetSuit` then edits.
    void SetSuits(std::shared_ptr<PrisonerSuit> suit);
    /// Wears a new record.
    void SetClothesType(ClothesType clothesType);
    // Edits the record in place, so whoever shares it sees the new id too.
    void SetSuit(BodyPartType bodyPartType, const std::string& id);

    // For display only: `RestoreSuits` brings back what he owns.

    void RestoreSuits();
    // Leaves the record alone, unlike SetSuit with Hats, which stores the id and then calls this.
    void SetHat(const std::string& hatId);
    void SetSuitsTypeNacked(BodyPartType bodyPartType);
    // Takes off all five items and shows the full naked skin. RestoreSuits dresses him again.
    void SetInShower();
    // Covers the helmet and the gloves. Switching it off brings back the hat he owns.
    void SetWorkingClothesActive(bool isActive);
    void SetBoxingGlovesActive(bool isActive);
    void SetJoystickActive(bool isActive);
    void SetTowelActive(bool isActive);

private:
    void Show(const PrisonerSuit& suit);

    PrisonerSkin _skin;
    // A copy of the list for his build, made in Init. It holds pointers and owns none of the
    // objects.
    std::vector<SceneObject*> _shaveFoamObjects;
    SceneObject* _towelObject = nullptr;
    // Starts as an empty record, not null, so that code which dereferences it works before the
    // first SetSuits.
    std::shared_ptr<PrisonerSuit> _suit = std::make_shared<PrisonerSuit>();
};
