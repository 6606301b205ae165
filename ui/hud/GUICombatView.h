/// The player's health, which slides in while he fights or is hurt.
#pragma once

#include "platform/scene/Component.h"

class GUIFadeMaskMoveAnimator;
class Slider;

class GUICombatView final : public Component {
public:
    Required<Slider> healthSlider{"healthSlider"};
    Required<GUIFadeMaskMoveAnimator> animator{"animator"};

    void Init();

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible, bool animated);
    void SetHealth(int currentHealth, int maxHealth);

    /// A note that the player's combat keeps here; the view does not act on it.
    bool CanBeHidden() const { return _canBeHidden; }
    void SetCanBeHidden(bool canBeHidden) { _canBeHidden = canBeHidden; }

private:
    bool _isVisible = false;
    bool _canBeHidden = false;
};
