/// Plays a prisoner's animations one at a time, and keeps the collider that the player aims at in step with his pose.
#pragma once

#include "foundation/animation/PrisonerAnimatorTrigger.h"
#include "foundation/animation/TriggerPlayer.h"
#include "platform/scene/Component.h"

class Collider;
enum class AttackType;
enum class BodyPosition;

/// The marked moments of the clips.
NAMED_ENUM(PrisonerAnimationEvent, TurnPage, LeaveObject, ThrowBall, Dribble, PickupBall, Attack, ActivateParcel,
           GiveParcel, Splash, BlowingOut, PhonePickUp, PhonePutDown, Fire, ThrowDart, GetDart);

class PrisonerAnimatorController final : public Component {
public:
    using PrisonerAnimationEvent = ::PrisonerAnimationEvent;

    Required<Animator> animator{"animator"};
    /// A figure that is never aimed at or knocked out may leave these seven empty.
    Ref<Collider> physicsCollider;
    Ref<SceneObject> interactionColliderObject;
    Ref<SceneObject> defaultColliderContainer;
    Ref<SceneObject> sittingColliderContainer;
    Ref<SceneObject> layingColliderContainer;
    Ref<SceneObject> defeatedColliderContainer;
    /// Low, for one who cowers on the floor under a bullying's blows: upright, it would take the aim meant for those
    /// who stand over him.
    Ref<SceneObject> coweringColliderContainer;
    int mouthLayerIndex = 1;

    /// `onCompleted` runs at every report, so once per cycle of a loop. `onCancelled` runs if another trigger
    /// replaces this one before any report.
    void SetTrigger(PrisonerAnimatorTrigger trigger, Callback<> onCompleted = {}, Callback<> onCancelled = {},
                    Callback<PrisonerAnimationEvent> onAnimationEvent = {});
    PrisonerAnimatorTrigger CurrentTrigger() const { return _triggers.Current(); }

    // Called by the clips.
    void OnTriggerCompleted(PrisonerAnimatorTrigger trigger);
    void OnAnimationEvent(PrisonerAnimationEvent event);

    // A random variant each time.
    PrisonerAnimatorTrigger GetIdleTrigger() const;
    PrisonerAnimatorTrigger GetSpeakingTrigger() const;
    PrisonerAnimatorTrigger GetDuelReactionTrigger() const;
    PrisonerAnimatorTrigger GetCheeringTrigger() const;
    PrisonerAnimatorTrigger GetLegImpactTrigger() const;
    PrisonerAnimatorTrigger GetFilmTrigger() const;

    // Always this prisoner's own way of lying.
    PrisonerAnimatorTrigger GetLayingTrigger() const;
    PrisonerAnimatorTrigger GetLayDownTrigger(bool isFirstPrisonerInCell) const;
    PrisonerAnimatorTrigger GetWakeUpTrigger(bool isFirstPrisonerInCell) const;

    AttackType GetAttackType(BodyPosition targetBodyPosition) const;
    PrisonerAnimatorTrigger GetAttackTrigger(AttackType type) const;
    PrisonerAnimatorTrigger GetImpactTrigger(AttackType type) const;

    void SetPrisonerDefeated(bool isDefeated);
    void SetFaceLayerActive(bool isActive);
    void SetFaceTrigger(PrisonerFaceTrigger trigger);

private:
    void WhenCreated() override;
    SceneObject* ColliderContainerFor(PrisonerAnimatorTrigger trigger) const;
    void MoveInteractionCollider(SceneObject* container);

    int _layingAnimIndex = 0;
    bool _isDefeated = false;
    TriggerPlayer<PrisonerAnimatorTrigger, PrisonerAnimationEvent> _triggers{
        &PrisonerAnimatorTriggerExtension::GetAnimationName};
};
