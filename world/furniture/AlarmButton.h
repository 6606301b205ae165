/// The call button beside a door: it rings, sinks in and springs back.
#pragma once

#include "foundation/patterns/Observator.h"
#include "platform/scene/Required.h"
#include "platform/tweens/Tween.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/InteractableObject.h"

class AlarmButton;
class OffScreenTarget;
class SFXAudioSource;

class IAlarmButtonObserver {
public:
    virtual ~IAlarmButtonObserver() = default;
    // Empty by default, so an observer need not override it.
    virtual void OnAlarmButtonPressed(AlarmButton& /*button*/) {}
};

class AlarmButtonAnimator final : public Component {
public:
    Required<SceneObject> target{"target"};
    // Of the whole press, split evenly between sinking and returning.
    float duration = 1;
    // The local scale at the deepest point, not a factor applied to the initial one.
    Vec3 minScale{0.5f};
    /// How far it sinks, along its parent's negative x.
    float deepness = 0.2f;

    void PlayAnimation();

protected:
    void WhenCreated() override;

private:
    // The rest pose, read once at creation; moving the target later does not change where it
    // springs back to.
    Vec3 _initialScale{1};
    Vec3 _initialPosition{0};
    Tween _currentTween;
};

// Availability governs the title, icon and commands. PerformAction does not check it, so a direct
// call rings regardless.
class AlarmButton final : public InteractableObject, public IActionObject, public Observable<IAlarmButtonObserver> {
public:
    LocalizedString availableLabel;
    LocalizedString notAvailableLabel;
    Ref<::OffScreenTarget> offScreenTarget;
    Required<AlarmButtonAnimator> animator{"animator"};
    Required<SFXAudioSource> audioSource{"audioSource"};

    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    bool IsAvailable() const { return _isAvailable; }
    // Takes effect when the title, icon or commands are next asked for; observers are not told.
    void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }

    void PerformAction() override;
    LocalizedString Title() const override { return _isAvailable ? availableLabel : notAvailableLabel; }
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;

private:
    bool _isAvailable = true;
};
