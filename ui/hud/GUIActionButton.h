/// The buttons under the player's thumb: strike, drop, and raise or lower the weapon.
#pragma once

#include "platform/core/Event.h"
#include "platform/text/LocalizedString.h"
#include "ui/hud/GUITapButton.h"

class Image;
class Label;

class GUIActionButton : public GUITapButton {
public:
    Event<> OnPressed;

    void OnPointerUp(const PointerEvent& event) override;
    virtual void ChangeStatus(bool value) = 0;
};

/// It is there only while its status is true.
class GUIActionButtonWithInteractToggle final : public GUIActionButton {
public:
    void ChangeStatus(bool value) override;
};

/// Its status is whether the player is in the fighting stance.
class GUIActionButtonWithSpriteChange final : public GUIActionButton {
public:
    Required<Image> takeUpWeaponImage{"takeUpWeaponImage"};
    Required<Image> hideWeaponImage{"hideWeaponImage"};
    Required<Label> label{"label"};
    LocalizedString regularLabel;
    LocalizedString combatLabel;

    void ChangeStatus(bool value) override;
};
