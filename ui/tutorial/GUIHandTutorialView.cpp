/*
 * Moves one shared hand between places on the screen and plays the gesture that fits each. The
 * walk and look lesson runs as a chain: a delayed start, the moving phase, then the look phase.
 * Both phases use the same flag and timer, which EachFrame counts down while the player touches a
 * control.
 */
#include "ui/tutorial/GUIHandTutorialView.h"

#include "platform/firstperson/Joystick.h"
#include "platform/firstperson/LookArea.h"
#include "platform/tweens/Tweens.h"
#include "ui/animators/GUITutorialHand.h"

void GUIHandTutorialView::ShowMoveAndCameraRotateTutorial(Callback<> onTutorialComplete) {
    _onComplete = std::move(onTutorialComplete);
    Tweens::DelayedCall(showHandDelay, {this, &GUIHandTutorialView::StartMovingPhase}).InRealTime();
}

// The local position is zeroed after the move, because the hand would otherwise keep its offset
// from the last place.
GUITutorialHand& GUIHandTutorialView::HandAt(RectTransform& container) {
    hand->Node().SetParent(&container.Node(), KeepPose::Local);
    hand->Node().SetLocalPosition(Vec3(0));
    return *hand;
}

void GUIHandTutorialView::StartMovingPhase() {
    HandAt(*joystickPanelContainer).PlayMoving();
    WaitForInteraction();
}

void GUIHandTutorialView::StartLookPhase() {
    HandAt(*touchPanelContainer).PlayRotation();
    touchField->Node().SetActive(true);
    WaitForInteraction();
}

void GUIHandTutorialView::WaitForInteraction() {
    _isWaitingForInteraction = true;
    _timer = targetInteractionTime;
}

void GUIHandTutorialView::EachFrame(float deltaTime) {
    if (!_isWaitingForInteraction || (!joystick->IsDragging() && !touchField->IsPressed())) return;
    // Time runs only during a touch and is not reset by a pause: with a target of 1, dragging for
    // 0.6 seconds and later for 0.4 ends the wait.
    _timer -= deltaTime;
    if (_timer > 0) return;
    // Has to come before StartLookPhase, which sets the flag again for its own wait.
    _isWaitingForInteraction = false;
    if (hand->IsVisible()) hand->Stop();
    if (!joystick->IsDragging()) return _onComplete();
    joystick->Release();
    StartLookPhase();
}

void GUIHandTutorialView::ShowTakeWeaponTutorial() {
    HandAt(*weaponButtonContainer).PlayTap();
}

void GUIHandTutorialView::ShowTapFight() {
    HandAt(*fightButtonContainer).PlayTap();
}

void GUIHandTutorialView::HideHand() {
    hand->Stop();
}

void GUIHandTutorialView::Hide(Callback<> onComplete) {
    // Runs while the object is still active.
    onComplete();
    Node().SetActive(false);
}
