/*
 * Shows what is known about the aimed object: a coloured title, a detail panel chosen by the
 * dynamic type of the data, and a crosshair. ShowInteractionData switches off the last panel, sets
 * the title, fills the matching panel and hands it to ShowPanel. That method records it in
 * _currentActivePanel, so the next call knows what to switch off. The crosshair is set by a
 * separate call and shares no state with the panels.
 */
#include "ui/hud/GUIInteractionView.h"

#include <fmt/core.h>

#include "foundation/config/production/FactoryType.h"
#include "foundation/config/views/ResourceViewConfig.h"
#include "foundation/interaction/InteractionData.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "player/interaction/IInteractableObject.h"
#include "ui/rewards/GUIResourceView.h"

namespace {

std::optional<ResourceType> ResourceOf(FactoryType type) {
    switch (type) {
        case FactoryType::Wood: return ResourceType::Wood;
        // The two enumerations name this material differently, so the mapping is spelled out
        // instead of cast.
        case FactoryType::Steal: return ResourceType::Metal;
        case FactoryType::Chip: return ResourceType::Chip;
        case FactoryType::Plastic: return ResourceType::Plastic;
    }
    // Reached only by a value outside the four cases; ShowMachine then leaves the resource type as
    // it was.
    return std::nullopt;
}

} // namespace

// The casts are tried in order and the first match wins, so a type derived from another one tested
// here has to come before it. Data that matches none gets a title and no panel.
void GUIInteractionView::ShowInteractionData(const IInteractionData* data, PlayerInteractionType interactionType) {
    if (_currentActivePanel) _currentActivePanel->SetActive(false);
    if (!data) return;

    // Starting from the regular colour clears what an earlier fight or reward left; the branches
    // below override it where needed.
    SetTitle(data->objectTitle, TitleColorType::Regular);
    if (const auto* prisoner = dynamic_cast<const Interaction::PrisonerData*>(data)) {
        // In combat a prisoner gets only a title in the fighting colour, and his rehabilitation
        // panel stays off.
        if (interactionType == PlayerInteractionType::Combat) return SetTitleColor(TitleColorType::Fight);
        rehabilitationLabel->SetText(
            fmt::format("{} / {}", prisoner->currentRehabilitation, prisoner->maxRehabilitation));
        rehabilitationSlider->SetRange(0, prisoner->maxRehabilitation);
        rehabilitationSlider->SetValue(prisoner->currentRehabilitation);
        ShowPanel(*prisonerDataPanel);
    } else if (const auto* locker = dynamic_cast<const LockerInteractionData*>(data)) {
        lockerRequiredLevelLabel->SetText(locker->requiredLevel);
        lockerRequiredLevelCaption->SetActive(!locker->requiredLevel.empty());
        ShowPanel(*lockerPanel);
    } else if (const auto* money = dynamic_cast<const RewardableMoneyInteractionData*>(data)) {
        moneyCountLabel->SetText(fmt::format("+{0}", money->moneyReward));
        ShowPanel(*moneyPanel);
    } else if (const auto* staff = dynamic_cast<const StaffInteractionData*>(data)) {
        staffSubLabel->SetText(staff->roleName);
        ShowPanel(*staffPanel);
    } else if (dynamic_cast<const RewardableItemInteractionData*>(data)) {
        SetTitleColor(TitleColorType::Rewardable);
        ShowPanel(*rewardableItemPanel);
    } else if (const auto* machine = dynamic_cast<const FactoryMachineInteractionData*>(data)) {
        ShowMachine(*machine);
    }
}

void GUIInteractionView::ShowMachine(const FactoryMachineInteractionData& machine) {
    const bool isReady = machine.factoryState == FactoryState::WaitingForPickup;
    factoryLevelLabel->SetArguments(machine.level);
    // The reward is read only for a machine that is ready and has one.
    if (isReady && machine.reward) {
        if (const auto resource = ResourceOf(machine.reward->type)) factoryResourceView->SetType(*resource);
        factoryResourceView->SetCount(machine.reward->count);
    }
    // At most one of the three is on, since each tests for a different state.
    factoryFreePanel->SetActive(machine.factoryState == FactoryState::Free);
    factoryBusyPanel->SetActive(machine.factoryState == FactoryState::Working);
    factoryReadyToCollectPanel->SetActive(isReady);
    ShowPanel(*factoryPanel);
}

// Does not hide the former panel: ShowInteractionData has done so before any call gets here.
void GUIInteractionView::ShowPanel(SceneObject& panel) {
    panel.SetActive(true);
    _currentActivePanel = panel;
}

void GUIInteractionView::SetCrosshairState(bool hasTarget, bool isCombat) {
    // Exactly one of the four is on for any pair of flags; a target in combat leaves only
    // combatTargetCross.
    regularCross->SetActive(!hasTarget && !isCombat);
    regularTargetCross->SetActive(hasTarget && !isCombat);
    combatCross->SetActive(!hasTarget && isCombat);
    combatTargetCross->SetActive(hasTarget && isCombat);
}

// Unlike ShowInteractionData without data, this empties the title too.
void GUIInteractionView::Clear() {
    if (_currentActivePanel) _currentActivePanel->SetActive(false);
    _currentActivePanel = nullptr;
    SetTitle({}, TitleColorType::Regular);
}

void GUIInteractionView::SetTitle(const LocalizedString& title, TitleColorType colorType) {
    objectTitle->SetText(title);
    SetTitleColor(colorType);
}

void GUIInteractionView::SetTitleColor(TitleColorType colorType) {
    objectTitle->SetColor(colorType == TitleColorType::Fight        ? fightingColor
                          : colorType == TitleColorType::Rewardable ? rewardableColor
                                                                    : regularColor);
}
