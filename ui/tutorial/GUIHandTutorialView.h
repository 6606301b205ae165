/// The first run's lesson: a hand shows how to walk and then how to look, until the player has done each for a while.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class GUITutorialHand;
class Joystick;
class LookArea;
class RectTransform;

class GUIHandTutorialView final : public Component {
public:
    Required<Joystick> joystick{"joystick"};
    Required<LookArea> touchField{"touchField"};
    Required<GUITutorialHand> hand{"hand"};
    // The places that the hand is moved into.
    Required<RectTransform> joystickPanelContainer{"joystickPanelContainer"};
    Required<RectTransform> touchPanelContainer{"touchPanelContainer"};
    Required<RectTransform> weaponButtonContainer{"weaponButtonContainer"};
    Required<RectTransform> fightButtonContainer{"fightButtonContainer"};
    /// Real seconds.
    float showHandDelay = 0.5f;
    float targetInteractionTime = 1;

    void ShowMoveAndCameraRotateTutorial(Callback<> onTutorialComplete);
    void ShowTakeWeaponTutorial();
    void ShowTapFight();
    void HideHand();
    void Hide(Callback<> onComplete = {});

private:
    void EachFrame(float deltaTime) override;
    void StartMovingPhase();
    void StartLookPhase();
    void WaitForInteraction();
    GUITutorialHand& HandAt(RectTransform& container);

    Callback<> _onComplete;
    bool _isWaitingForInteraction = false;
    float _timer = 0;
};
