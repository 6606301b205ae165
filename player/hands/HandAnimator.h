/// Plays one clip of the first-person hands at a time, and passes on its moment and its end.
#pragma once

#include "foundation/animation/TriggerPlayer.h"
#include "platform/scene/Component.h"
#include "player/hands/HandAnimatorTrigger.h"

class IInteractableObject;

/// Every clip but the loops must report its end, or the hands stay busy for good.
class HandAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};

    bool IsActionAnimationPlaying() const { return _playing == Playing::Action; }
    bool IsIdleAnimationPlaying() const { return _playing == Playing::Idle; }
    bool IsMovingAnimationPlaying() const { return _playing == Playing::Moving; }
    void ResetAnimationPlaying() { _playing = Playing::Nothing; }

    void PlayTakeObject(const PickableObject& object, Callback<> onPickUpObject, Callback<> onCompleted);
    void PlayGiveObject(const PickableObject& object, Callback<> onObjectTransferred, Callback<> onCompleted);
    void PlayThrowObject(const PickableObject& object, Callback<> onThrow, Callback<> onCompleted);
    /// Whether there is a clip for working the object.
    static bool CanInteractWith(const IInteractableObject& object);
    void PlayInteract(const IInteractableObject& object, Callback<> onInteract, Callback<> onCompleted,
                      const PickableObject* held);
    void PlayFillTray(Callback<> onFillTray, Callback<> onCompleted);
    void PlayHandsDown(Callback<> onCompleted);
    void PlayTakeBit(Callback<> onReadyToTakeBit, Callback<> onCompleted);
    void PlayHideBit(Callback<> onHide, bool handsUpOnComplete, Callback<> onCompleted);
    void PlayAttack(bool isMainAttack, Callback<> onAttack, Callback<> onCompleted);
    /// Not an action: any request may cut it short.
    void PlayWrongAction(Callback<> onCompleted);
    void PlayIdle(const PickableObject* held);
    void PlayRun(const PickableObject* held);

private:
    enum class Playing { Nothing, Action, Idle, Moving };

    void WhenEnabled() override;
    void SetTrigger(HandAnimatorTrigger trigger, Callback<> onCompleted = {});
    void SetActionTrigger(HandAnimatorTrigger trigger, Callback<> onCompleted, HandAnimationEvent moment = {},
                          Callback<> onMoment = {});
    void StartClip(HandAnimatorTrigger trigger);
    void OnActionTriggerCompleted();
    void OnAnimationEvent(HandAnimationEvent animationEvent);

    TriggerPlayer<HandAnimatorTrigger, HandAnimationEvent> _triggers{HandAnimatorTriggerExtension::GetAnimationName};
    Playing _playing = Playing::Nothing;
    Callback<> _onCompleted;
    HandAnimationEvent _moment{};
    Callback<> _onAnimationEvent;
};
