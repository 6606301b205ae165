/// The crosshair, and what is known about the thing under it.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/text/LocalizedString.h"

struct IInteractionData;
class Label;
class RectTransform;
class Slider;
enum class PlayerInteractionType;
struct FactoryMachineInteractionData;

namespace Resource {
// Declared inside its namespace, because a declaration at global scope would name a different
// class.
class GUIResourceView;
}

// Selects regularColor, rewardableColor or fightingColor for the title.
enum class TitleColorType { Regular, Rewardable, Fight };

class GUIInteractionView final : public Component {
public:
    Required<Label> objectTitle{"objectTitle"};
    Required<SceneObject> prisonerDataPanel{"prisonerDataPanel"};
    // The slider and the label beside it present the same two numbers, current and maximum.
    Required<Slider> rehabilitationSlider{"rehabilitationSlider"};
    Required<Label> rehabilitationLabel{"rehabilitationLabel"};
    Required<SceneObject> lockerPanel{"lockerPanel"};
    Required<Label> lockerRequiredLevelLabel{"lockerRequiredLevelLabel"};
    /// Off for a building of the current level, which has no required level.
    Required<SceneObject> lockerRequiredLevelCaption{"lockerRequiredLevelCaption"};
    Required<SceneObject> moneyPanel{"moneyPanel"};
    Required<Label> moneyCountLabel{"moneyCountLabel"};
    // Only handed out through CrossTransform; nothing in this class moves it.
    Required<RectTransform> crossTransform{"crossTransform"};
    // The four crosses stand for the pairs of target or none and combat or not.
    Required<SceneObject> regularCross{"regularCross"};
    Required<SceneObject> regularTargetCross{"regularTargetCross"};
    Required<SceneObject> combatCross{"combatCross"};
    Required<SceneObject> combatTargetCross{"combatTargetCross"};
    Required<SceneObject> staffPanel{"staffPanel"};
    Required<Label> staffSubLabel{"staffSubLabel"};
    Required<SceneObject> rewardableItemPanel{"rewardableItemPanel"};
    Required<SceneObject> factoryPanel{"factoryPanel"};
    // These three sort out the machine's state, while factoryPanel is shown in any state.
    Required<SceneObject> factoryFreePanel{"factoryFreePanel"};
    Required<SceneObject> factoryBusyPanel{"factoryBusyPanel"};
    Required<SceneObject> factoryReadyToCollectPanel{"factoryReadyToCollectPanel"};
    Required<Resource::GUIResourceView> factoryResourceView{"factoryResourceView"};
    /// Its text takes the level as its argument.
    Required<Label> factoryLevelLabel{"factoryLevelLabel"};
    Color regularColor, rewardableColor, fightingColor;

    RectTransform& CrossTransform() const { return *crossTransform; }

    /// With no data only the panel goes; the title stays.
    void ShowInteractionData(const IInteractionData* data, PlayerInteractionType interactionType);
    // Independent of ShowInteractionData, so the caller has to report a change of target or stance
    // here as well.
    void SetCrosshairState(bool hasTarget, bool isCombat);
    void Clear();
    void SetTitle(const LocalizedString& title, TitleColorType colorType);
    // Lasts until the next title is set, since SetTitle always sets a colour too.
    void SetTitleColor(TitleColorType colorType);

private:
    void ShowMachine(const FactoryMachineInteractionData& machine);
    void ShowPanel(SceneObject& panel);

    // The panel to switch off at the next change. It is null before the first panel and after
    // Clear, but may still refer to a panel already hidden when ShowInteractionData was given no
    // data.
    Ref<SceneObject> _currentActivePanel;
};
