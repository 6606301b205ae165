/*
 * The base popover wires the buttons, and each kind fills in its own labels and pictures, which
 * has to be done before it is shown.
 */
#include "ui/offers/GUIGetRewardablePopover.h"

#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

void GUIGetRewardablePopover::WhenCreated() {
    // Only raises the event; closing the popover is left to whoever listens, who may keep it open.
    confirmButton->OnClick += {this, [this] { OnConfirmButtonClicked(); }};
    // The exit button takes the same path as `OnBackgroundClick`, so both ways out behave alike.
    exitButton->OnClick += {this, &GUIGetRewardablePopover::OnBackgroundClick};
}

void GUIGetRewardableIncomeObjectPopover::Init(const IncomeObjectConfig& config) {
    objectImage->SetSprite(config.sprite);
    title->SetText(config.title);
    subtitle->SetText(config.description);
    dailyIncomeLabel->SetNumber(config.incomePerDay);
}

void GUIGetRewardableWeaponPopover::Init(const WeaponConfig& config) {
    weaponImage->SetSprite(config.icon);
    weaponNameLabel->SetText(config.title);
    weaponDescriptionLabel->SetText(config.description);
}

void GUIGetRewardableItemPopover::Init(const LocalizedString& title, const Sprite& sprite) {
    label->SetText(title);
    image->SetSprite(sprite);
}

// Only displays the amount; nothing is credited here.
void GUIGetRewardableSceneMoneyPopover::Init(int rewardAmount) {
    rewardLabel->SetNumber(rewardAmount);
}
