/// Hides and shows the display as a whole, through one animator for each of its parts.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class GUIFadeAnimator;

class GUIHUDViewAnimator final : public Component {
public:
    Required<GUIFadeAnimator> interactionViewFadeAnimator{"interactionViewFadeAnimator"};
    Required<GUIFadeAnimator> mobilePlayerInputHandler{"mobilePlayerInputHandler"};
    Required<GUIFadeAnimator> playerView{"playerView"};
    Required<GUIFadeAnimator> settingsButton{"settingsButton"};
    Required<GUIFadeAnimator> tasksView{"tasksView"};
    Required<GUIFadeAnimator> moneyPanel{"moneyPanel"};
    Required<GUIFadeAnimator> notificationView{"notificationView"};
    Required<GUIFadeAnimator> buildingsButton{"buildingsButton"};
    Required<GUIFadeAnimator> targetButton{"targetButton"};
    Required<GUIFadeAnimator> foodsPanel{"foodsPanel"};
    Required<GUIFadeAnimator> offScreen{"offScreen"};
    Required<GUIFadeAnimator> shopAnimator{"shopAnimator"};
    Required<GUIFadeAnimator> tutorialHandAnimator{"tutorialHandAnimator"};
    Required<GUIFadeAnimator> commandPanelAnimator{"commandPanelAnimator"};
    Required<GUIFadeAnimator> armWeaponButton{"armWeaponButton"};
    Required<GUIFadeAnimator> actionButton{"actionButton"};
    Required<GUIFadeAnimator> dropButton{"dropButton"};
    Required<GUIFadeAnimator> questButton{"questButton"};

    GUIFadeAnimator& InteractionViewFadeAnimator() const { return *interactionViewFadeAnimator; }
    GUIFadeAnimator& MobilePlayerInputHandler() const { return *mobilePlayerInputHandler; }
    GUIFadeAnimator& ActionButtonAnimator() const { return *actionButton; }
    GUIFadeAnimator& ArmButtonAnimator() const { return *armWeaponButton; }
    GUIFadeAnimator& SettingsButtonAnimator() const { return *settingsButton; }
    GUIFadeAnimator& TasksView() const { return *tasksView; }
    GUIFadeAnimator& MoneyPanel() const { return *moneyPanel; }
    GUIFadeAnimator& NotificationView() const { return *notificationView; }
    GUIFadeAnimator& BuildingsButton() const { return *buildingsButton; }
    GUIFadeAnimator& TargetButton() const { return *targetButton; }
    GUIFadeAnimator& FoodsPanel() const { return *foodsPanel; }
    GUIFadeAnimator& OffScreenAnimator() const { return *offScreen; }
    GUIFadeAnimator& ShopAnimator() const { return *shopAnimator; }

    void Init();

    /// Whether the display is out of sight, for whatever reason.
    bool IsHidden() const;
    /// The last request wins, but it waits for a hold to end.
    void SetHUDHidden(bool isHidden, bool animate);
    /// Keeps the display out of sight whatever else asks, for a screen that covers the player's view, until every
    /// holder has let go.
    void SetHUDHeldHidden(const Object& holder, bool isHeld, bool animate);
    void Toggle() { SetHUDHidden(!_isHidden, true); }
    /// A part that is not enabled stays hidden whatever the display does.
    void SetAnimatorEnabled(GUIFadeAnimator& animator, bool isEnabled, bool animated);

private:
    std::vector<GUIFadeAnimator*> _animators;
    bool _isHidden = false;
    std::vector<Ref<const Object>> _holders;
};
