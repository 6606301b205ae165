/// The lever that opens and closes every cell at once, with its two lamps and its bell.
#pragma once

#include "platform/rendering/Material.h"
#include "platform/tweens/Tween.h"
#include "player/interaction/InteractableObject.h"

class Animator;
class Door;
class MeshRenderer;
class OffScreenTarget;
class ParticleEmitter;
class SFXAudioSource;

class MainGatesLever final : public InteractableObject, public IActionObject {
public:
    /// The handle's local Euler angles.
    Vec3 openRotation{0};
    Vec3 closedRotation{0};
    /// An unlit lamp. The two lamps are authored lit.
    Material defaultMaterial;
    Required<MeshRenderer> openIndicatorMesh{"openIndicatorMesh"};
    Required<MeshRenderer> closedIndicatorMesh{"closedIndicatorMesh"};
    Required<SceneObject> leverTransform{"leverTransform"};
    float animationDuration = 0.5f;
    std::vector<Door*> doors;
    Required<OffScreenTarget> openOffScreenTarget{"openOffScreenTarget"};
    Required<OffScreenTarget> closeOffScreenTarget{"closeOffScreenTarget"};
    Required<SFXAudioSource> openAudioSource{"openAudioSource"};
    Required<SFXAudioSource> closeAudioSource{"closeAudioSource"};
    Required<SFXAudioSource> ringAudioSource{"ringAudioSource"};
    /// Its trigger "Play" shakes the bell.
    Required<Animator> ringAnimator{"ringAnimator"};
    Required<ParticleEmitter> ringEffect{"ringEffect"};
    LocalizedString openLabel;
    LocalizedString closeLabel;
    /// Seconds from the pull until the bell starts to shake, and until it stops.
    float ringAnimationOffset = 0.2f;
    float ringAnimationLenght = 2.2f;

    /// With whether it is now open.
    Event<bool> OnLevelToggled;

    bool IsOpened() const { return _isOpened; }
    /// At once, and without the doors.
    void SetOpenedStatus(bool isCellsOpened);
    void SetClosed();
    void PlayRing();

    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor& interactor) override;
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    void PerformAction() override {}

private:
    void WhenCreated() override;
    void RememberLitLamps();
    void OnInteracting();
    void MoveDoors();
    void UpdateLamps();
    void SetRinging(bool isRinging);
    Quat HandleRotation() const;

    bool _isOpened = false;
    bool _knowsLitLamps = false;
    Material _openMaterial;
    Material _closedMaterial;
    Sequence _ringSequence;
};
