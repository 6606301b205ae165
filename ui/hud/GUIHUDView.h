/// The heads-up display: everything that stays on screen while the player walks the prison.
#pragma once

#include "platform/scene/Component.h"

// Forward declarations are enough here, because the class only holds handles and returns
// references. Code that calls into a part has to include that part's own header.
class Button;
class GUIActionButton;
class GUICombatView;
class GUICommandPanel;
class GUIFoodPanel;
class GUIHUDViewAnimator;
class GUIInteractionView;
class GUILevelPanel;
class GUIMoneyPanel;
class GUINotificationPanel;
class GUINotificationView;
class GUIRegularButton;
class GUITaskPanel;
class Label;
class MobilePlayerInputHandler;

// Gathers the parts of the display in one component, so that other code reaches each of them
// through an accessor. It keeps no visibility state of its own.
class GUIHUDView final : public Component {
public:
    // In each of these fields the string matches the field's name, a pairing to keep when one is
    // added or renamed.
    Required<GUIInteractionView> interactionView{"interactionView"};
    // The leading colons are needed because inside this class the plain name means the accessor
    // below.
    Required<::MobilePlayerInputHandler> mobilePlayerInputHandler{"mobilePlayerInputHandler"};
    // The three buttons share an abstract base, so callers use OnPressed and ChangeStatus without
    // knowing which kind they hold.
    Required<GUIActionButton> actionButton{"actionButton"};
    Required<GUIActionButton> dropButton{"dropButton"};
    Required<GUIActionButton> fightButton{"fightButton"};
    Required<GUIMoneyPanel> moneyPanel{"moneyPanel"};
    Required<GUINotificationView> notificationView{"notificationView"};
    Required<GUIFoodPanel> foodsPanel{"foodsPanel"};
    // Its node is switched off in WhenStarted, so it has to be activated before it can be seen.
    Required<Label> fpsCounter{"fpsCounter"};
    Required<Button> questsButton{"questsButton"};
    Required<GUICombatView> combatView{"combatView"};
    Required<GUILevelPanel> levelPanel{"levelPanel"};
    // Holds the hidden state that SetHUDHidden changes.
    Required<GUIHUDViewAnimator> viewAnimator{"viewAnimator"};
    Required<GUINotificationPanel> notificationPanel{"notificationPanel"};
    Required<GUICommandPanel> commandPanel{"commandPanel"};
    Required<GUITaskPanel> taskPanel{"taskPanel"};
    // These four raise OnClick when released.
    Required<GUIRegularButton> shopButton{"shopButton"};
    Required<GUIRegularButton> buildingsButton{"buildingsButton"};
    Required<GUIRegularButton> targetButton{"targetButton"};
    Required<GUIRegularButton> settingsButton{"settingsButton"};

    GUIInteractionView& InteractionView() const { return *interactionView; }
    ::MobilePlayerInputHandler& MobilePlayerInputHandler() const { return *mobilePlayerInputHandler; }
    GUIActionButton& ActionButton() const { return *actionButton; }
    GUIActionButton& DropButton() const { return *dropButton; }
    GUIActionButton& FightButton() const { return *fightButton; }
    GUIMoneyPanel& MoneyPanel() const { return *moneyPanel; }
    GUINotificationView& NotificationView() const { return *notificationView; }
    GUIFoodPanel& FoodsPanel() const { return *foodsPanel; }
    Label& FPSCounter() const { return *fpsCounter; }
    Button& QuestsButton() const { return *questsButton; }
    GUICombatView& CombatView() const { return *combatView; }
    GUILevelPanel& LevelPanel() const { return *levelPanel; }
    // Gives access to what SetHUDHidden does not cover, such as holds and the switching of single
    // parts.
    GUIHUDViewAnimator& ViewAnimator() const { return *viewAnimator; }
    GUINotificationPanel& NotificationPanel() const { return *notificationPanel; }
    GUICommandPanel& CommandPanel() const { return *commandPanel; }
    GUITaskPanel& TaskPanel() const { return *taskPanel; }
    GUIRegularButton& ShopButton() const { return *shopButton; }
    GUIRegularButton& BuildingsButton() const { return *buildingsButton; }
    GUIRegularButton& TargetButton() const { return *targetButton; }
    GUIRegularButton& SettingsButton() const { return *settingsButton; }

    /// Requests are not counted: the last one wins.
    void SetHUDHidden(bool isHidden, bool animate);

private:
    void WhenStarted() override;
};
