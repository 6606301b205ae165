#include "ui/hud/GUIHUDViewAnimator.h"

#include "platform/core/Lists.h"
#include "ui/animators/GUIFadeAnimator.h"

void GUIHUDViewAnimator::Init() {
    _animators = {interactionViewFadeAnimator,
                  mobilePlayerInputHandler,
                  playerView,
                  settingsButton,
                  tasksView,
                  moneyPanel,
                  notificationView,
                  buildingsButton,
                  targetButton,
                  foodsPanel,
                  offScreen,
                  shopAnimator,
                  tutorialHandAnimator,
                  armWeaponButton,
                  actionButton,
                  dropButton,
                  commandPanelAnimator,
                  questButton};
    for (GUIFadeAnimator* animator : _animators) animator->OnStart();
}

void GUIHUDViewAnimator::SetHUDHidden(bool isHidden, bool animate) {
    _isHidden = isHidden;
    for (GUIFadeAnimator* animator : std::vector(_animators)) animator->SetVisible(!IsHidden(), animate);
}

void GUIHUDViewAnimator::SetHUDHeldHidden(bool isHeld, bool animate) {
    _isHeldHidden = isHeld;
    SetHUDHidden(_isHidden, animate);
}

void GUIHUDViewAnimator::SetAnimatorEnabled(GUIFadeAnimator& animator, bool isEnabled, bool animated) {
    if (!isEnabled) {
        RemoveFirst(_animators, &animator);
        animator.SetVisible(false, animated);
    } else if (!Contains(_animators, &animator)) {
        _animators.push_back(&animator);
        animator.SetVisible(!IsHidden(), animated);
    }
}
