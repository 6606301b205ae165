/// Something to tap in a mini-game, and the tick or cross that it shows once the answer is given.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "needs/rehabilitation/minigames/RaycastClickSystem.h"
#include "platform/core/Event.h"

class Animator;
class ParticleEmitter;
class SFXAudioSource;

// `InMoving` marks an object whose tap is being handled; `CollectMiniGame` ignores taps on it.
enum class MiniGameObjectStatus { None, Selected, InMoving };

// Plays the verdict clips and reports when one has ended.
class MiniGameObjectAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};
    Required<ParticleEmitter> effect{"effect"};

    // `isCorrect` must be the same for showing and hiding, as it picks the matching pair of clips.
    void SetIndicatorVisible(bool isVisible, Callback<> onComplete, bool isCorrect);

    // Called by the clips.
    void OnAnimationCompleted() { _onComplete(); }
    void PlayEffect();

private:
    void WhenCreated() override;

    // Holds one callback only, so a second request before the clip ends drops the first one's.
    Callback<> _onComplete;
};

class MiniGameObject final : public Component, public IPoolableObject, public IClickable {
public:
    Required<MiniGameObjectAnimator> animator{"animator"};
    Required<ParticleEmitter> selectParticle{"selectParticle"};
    Required<ParticleEmitter> idleParticle{"idleParticle"};
    /// Shown while it is chosen.
    Ref<SceneObject> selectedFrame;
    // May be unset, and the tap is then silent.
    Ref<SFXAudioSource> tapAudioSource;

    // Raised on every tap, whatever the status; listeners must filter.
    Event<MiniGameObject&> OnObjectClicked;

    MiniGameObjectStatus Status() const { return _status; }
    void SetStatus(MiniGameObjectStatus status);
    void SetSelected(bool isSelected) {
        SetStatus(isSelected ? MiniGameObjectStatus::Selected : MiniGameObjectStatus::None);
    }
    void PlaySelectEffect(Vec3 position);

    // Undoes the hiding in `Dispose`, which has already reset the status.
    void Init() override { Node().SetActive(true); }
    void Dispose() override;
    void OnClicked() override;

private:
    MiniGameObjectStatus _status = MiniGameObjectStatus::None;
};
