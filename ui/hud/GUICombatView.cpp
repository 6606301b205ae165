/*
 * Drives the health bar and its slide; Init starts the animator before it hides the view without
 * animation.
 */
#include "ui/hud/GUICombatView.h"

#include "platform/canvas/Slider.h"
#include "ui/animators/GUIFadeMaskMoveAnimator.h"

void GUICombatView::Init() {
    animator->OnStart();
    SetVisible(false, false);
}

void GUICombatView::SetVisible(bool isVisible, bool animated) {
    _isVisible = isVisible;
    animator->SetVisible(isVisible, animated);
}

void GUICombatView::SetHealth(int currentHealth, int maxHealth) {
    // The range goes first, so the value is set against the new maximum.
    healthSlider->SetRange(0, maxHealth);
    healthSlider->SetValue(currentHealth);
}
