/*
 * Works out one visibility for the whole display and passes it to each animator in _animators. The
 * display shows only while _isHidden is false and no live holder is left in _holders. Init has to
 * run before the other calls, since it fills the list and starts the animators.
 */
#include "ui/hud/GUIHUDViewAnimator.h"

#include <algorithm>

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
    // The loop walks a copy, so a change to _animators during SetVisible cannot invalidate it.
    for (GUIFadeAnimator* animator : std::vector(_animators)) animator->SetVisible(!IsHidden(), animate);
}

bool GUIHUDViewAnimator::IsHidden() const {
    return _isHidden || std::ranges::any_of(_holders, [](const Object* holder) { return holder != nullptr; });
}

void GUIHUDViewAnimator::SetHUDHeldHidden(const Object& holder, bool isHeld, bool animate) {
    // Dropping the holder before adding it keeps one entry for each, so two holds by the same
    // object end with one release.
    std::erase_if(_holders, [&](const Object* held) { return !held || held == &holder; });
    if (isHeld) _holders.emplace_back(holder);
    // Passing the stored flag back reapplies the visibility without losing the last request.
    SetHUDHidden(_isHidden, animate);
}

void GUIHUDViewAnimator::SetAnimatorEnabled(GUIFadeAnimator& animator, bool isEnabled, bool animated) {
    if (!isEnabled) {
        // Once out of the list, the part is no longer reached by SetHUDHidden and cannot be shown
        // with the rest.
        RemoveFirst(_animators, &animator);
        animator.SetVisible(false, animated);
    } else if (!Contains(_animators, &animator)) {
        _animators.push_back(&animator);
        animator.SetVisible(!IsHidden(), animated);
    }
}
