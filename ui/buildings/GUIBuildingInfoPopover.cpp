/*
 * Fills the purchase question from a building's config and turns the two buttons into one OnSelect
 * event, true for yes and false for no; a player short of money can only say no.
 */
#include "ui/buildings/GUIBuildingInfoPopover.h"

#include "foundation/config/prison/BuildingConfig.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

void GUIBuildingInfoPopover::WhenCreated() {
    yesButton->OnClick += {this, [this] { OnSelect(true); }};
    noButton->OnClick += {this, [this] { OnSelect(false); }};
}

void GUIBuildingInfoPopover::Init(const BuildingConfig& config, bool isMoneyEnough) {
    label->SetArguments(config.localizedName);
    priceLabel->SetNumber(config.price);
    buildingImage->SetSprite(config.icon);
    if (!isMoneyEnough) yesButton->SetInteractable(false);
}
