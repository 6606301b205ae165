/// The popovers that offer something for watching an advert.
#pragma once

#include "platform/core/Event.h"
#include "ui/GUIPopover.h"

class Button;
class Image;
class Label;
class LocalizedString;
class Sprite;
struct IncomeObjectConfig;
struct WeaponConfig;

// Holds what the offers share, two buttons and two events. Each subclass adds its own widgets and
// an `Init` that takes what is on offer.
class GUIGetRewardablePopover : public UI::GUIPopover {
public:
    Required<Button> confirmButton{"confirmButton"};
    Required<Button> exitButton{"exitButton"};

    Event<> OnConfirmButtonClicked;
    Event<> OnExitButtonClicked;

    // Raises the exit event instead of one of its own, so a listener has a single way of leaving
    // to handle.
    void OnBackgroundClick() { OnExitButtonClicked(); }

private:
    void WhenCreated() override;
};

class GUIGetRewardableIncomeObjectPopover final : public GUIGetRewardablePopover {
public:
    Required<Image> objectImage{"objectImage"};
    Required<Label> title{"title"};
    Required<Label> subtitle{"subtitle"};
    Required<Label> dailyIncomeLabel{"dailyIncomeLabel"};

    using GUIPopover::Init;
    // Without the `using` line above, this overload would hide the `Init` of the base. The same
    // holds for the other subclasses.
    void Init(const IncomeObjectConfig& config);
};

class GUIGetRewardableWeaponPopover final : public GUIGetRewardablePopover {
public:
    Required<Image> weaponImage{"weaponImage"};
    Required<Label> weaponNameLabel{"weaponNameLabel"};
    Required<Label> weaponDescriptionLabel{"weaponDescriptionLabel"};

    using GUIPopover::Init;
    void Init(const WeaponConfig& config);
};

class GUIGetRewardableItemPopover final : public GUIGetRewardablePopover {
public:
    Required<Image> image{"image"};
    Required<Label> label{"label"};

    using GUIPopover::Init;
    void Init(const LocalizedString& title, const Sprite& sprite);
};

class GUIGetRewardableSceneMoneyPopover final : public GUIGetRewardablePopover {
public:
    Required<Label> rewardLabel{"rewardLabel"};

    using GUIPopover::Init;
    // Takes the bare amount, as this offer has no config, name or picture of its own to show.
    void Init(int rewardAmount);
};
