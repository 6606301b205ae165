/*
 * Picks and plays a prisoner's animations. SetTrigger hands the trigger and its callbacks to the
 * trigger player, then moves the interaction collider to the container for that pose. Reports from
 * the clips come back through OnTriggerCompleted and OnAnimationEvent and go to the same player.
 * The getters only choose a trigger; nothing plays until the caller passes it to SetTrigger. While
 * he is defeated, no trigger moves the collider.
 */
#include "characters/body/PrisonerAnimatorController.h"

#include "characters/combat/IFighter.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace {

using Trigger = PrisonerAnimatorTrigger;
using enum PrisonerAnimatorTrigger;

// These five arrays are read with one shared index, so they must keep the same length and the same
// order of variants.
constexpr Trigger Layings[] = {Laying1, Laying2, Laying3};
constexpr Trigger WakeUps[] = {WakeUp1, WakeUp2, WakeUp3};
constexpr Trigger LayDowns[] = {LayDown1, LayDown2, LayDown3};
constexpr Trigger MirroredWakeUps[] = {WakeUp1Mirror, WakeUp2Mirror, WakeUp3Mirror};
constexpr Trigger MirroredLayDowns[] = {LayDown1Mirror, LayDown2Mirror, LayDown3Mirror};

// The next three lists sort triggers by pose for ColliderContainerFor. A trigger in none of them
// gets the default container.
constexpr Trigger SittingTriggers[] = {SitDownInBench, SitingInBench, ReadBook,        LeaveBook,
                                       PlayGuitar,     LeaveGuitar,   SitDownForTable, LeaveTray,
                                       Eating,         ToiletSitDown, ToiletSitting};
// The hits here are the ones GetLegImpactTrigger draws from, so the collider stays low while he is
// struck on the floor.
constexpr Trigger CoweringTriggers[] = {BullingSitting, BullingTakeHit1, BullingTakeHit2, BullingTakeHit3};
constexpr Trigger LayingTriggers[] = {LieDownForBarbell, TakeOffBarbell, PushUpBarbell, ReturnBarbell, Laying1,
                                      Laying2,           Laying3,        LayDown1,      LayDown2,      LayDown3};

template <class T>
T OneOf(std::initializer_list<T> choices) {
    return EnumerableExtensions::RandomObject(std::vector(choices));
}

} // namespace

// Drawn once, so that he lies down, sleeps and wakes in the same variant every time.
void PrisonerAnimatorController::WhenCreated() {
    _layingAnimIndex = Random::Range(0, Count(Layings));
}

void PrisonerAnimatorController::SetTrigger(Trigger trigger, Callback<> onCompleted, Callback<> onCancelled,
                                            Callback<PrisonerAnimationEvent> onAnimationEvent) {
    _triggers.Set(*animator, trigger, std::move(onCompleted), std::move(onCancelled), std::move(onAnimationEvent));
    SceneObject* container = ColliderContainerFor(trigger);
    // A figure without an interaction collider is skipped, and so is a trigger whose container
    // already holds it, such as a change from Eating to LeaveTray.
    if (!_isDefeated && interactionColliderObject && interactionColliderObject->Parent() != container)
        MoveInteractionCollider(container);
}

void PrisonerAnimatorController::OnTriggerCompleted(Trigger trigger) {
    _triggers.OnCompleted(trigger);
}

void PrisonerAnimatorController::OnAnimationEvent(PrisonerAnimationEvent event) {
    _triggers.OnMoment(event);
}

Trigger PrisonerAnimatorController::GetIdleTrigger() const {
    return OneOf({Idle0, Idle1});
}

Trigger PrisonerAnimatorController::GetSpeakingTrigger() const {
    return OneOf({Speaking0, Speaking1, Speaking2, Speaking3, Speaking4, Speaking5, Speaking6});
}

Trigger PrisonerAnimatorController::GetDuelReactionTrigger() const {
    return OneOf({DuelReaction0, DuelReaction1, DuelReaction2, DuelReaction3});
}

Trigger PrisonerAnimatorController::GetCheeringTrigger() const {
    return OneOf({Cheering0, Cheering1, Cheering2, Cheering3});
}

Trigger PrisonerAnimatorController::GetLegImpactTrigger() const {
    return OneOf({BullingTakeHit1, BullingTakeHit2, BullingTakeHit3});
}

Trigger PrisonerAnimatorController::GetFilmTrigger() const {
    return OneOf({FilmClaping, FilmPointing, FilmPointing2, FilmSitting, FilmWaving, FilmYell});
}

Trigger PrisonerAnimatorController::GetLayingTrigger() const {
    return Layings[_layingAnimIndex];
}

// The second sleeper gets the mirrored clip of the same variant: index 1 gives LayDown2 for the
// first and LayDown2Mirror for the other.
Trigger PrisonerAnimatorController::GetLayDownTrigger(bool isFirstPrisonerInCell) const {
    return (isFirstPrisonerInCell ? LayDowns : MirroredLayDowns)[_layingAnimIndex];
}

Trigger PrisonerAnimatorController::GetWakeUpTrigger(bool isFirstPrisonerInCell) const {
    return (isFirstPrisonerInCell ? WakeUps : MirroredWakeUps)[_layingAnimIndex];
}

// A target in any position but standing gets leg attacks alone.
AttackType PrisonerAnimatorController::GetAttackType(BodyPosition targetBodyPosition) const {
    if (targetBodyPosition == BodyPosition::Standing)
        return OneOf({AttackType::Slap, AttackType::Body, AttackType::Series});
    return OneOf({AttackType::LeftLeg, AttackType::RightLeg});
}

Trigger PrisonerAnimatorController::GetAttackTrigger(AttackType type) const {
    switch (type) {
        case AttackType::Body: return BodyAttack;
        case AttackType::Slap: return SlapAttack;
        case AttackType::Series: return OneOf({SeriesAttack1, SeriesAttack2});
        case AttackType::RightHand: return RightHandAttack;
        case AttackType::LeftLeg: return OneOf({LegAttack1, LegAttack3});
        // RightLeg ends here, with the even-numbered leg clips; LeftLeg takes the odd ones.
        default: return OneOf({LegAttack2, LegAttack4});
    }
}

Trigger PrisonerAnimatorController::GetImpactTrigger(AttackType type) const {
    if (type == AttackType::Body) return BodyImpact;
    // Every type but Body and Slap, leg attacks included, shows the head impact.
    return type == AttackType::Slap ? SlapImpact : HeadImpact;
}

// Neither the physics collider nor the interaction object is checked for null here, so a figure
// that can be knocked out needs both. On recovery the collider waits in the default container
// until the next SetTrigger sorts it by pose.
void PrisonerAnimatorController::SetPrisonerDefeated(bool isDefeated) {
    _isDefeated = isDefeated;
    physicsCollider->SetEnabled(!isDefeated);
    MoveInteractionCollider(isDefeated ? defeatedColliderContainer : defaultColliderContainer);
}

void PrisonerAnimatorController::SetFaceLayerActive(bool isActive) {
    animator->SetLayerWeight(mouthLayerIndex, isActive ? 1.0f : 0.0f);
}

// Goes straight to the animator, past the trigger player, so a face neither cancels the body's
// animation nor changes CurrentTrigger.
void PrisonerAnimatorController::SetFaceTrigger(PrisonerFaceTrigger trigger) {
    animator->SetTrigger(PrisonerAnimatorTriggerExtension::GetAnimationName(trigger));
}

SceneObject* PrisonerAnimatorController::ColliderContainerFor(Trigger trigger) const {
    if (Contains(SittingTriggers, trigger)) return sittingColliderContainer;
    // Without a cowering container these triggers fall through to the default one, as they are not
    // in the laying list.
    if (Contains(CoweringTriggers, trigger) && coweringColliderContainer) return coweringColliderContainer;
    return Contains(LayingTriggers, trigger) ? layingColliderContainer : defaultColliderContainer;
}

void PrisonerAnimatorController::MoveInteractionCollider(SceneObject* container) {
    interactionColliderObject->SetParent(container);
    TransformExtensions::ResetLocal(*interactionColliderObject);
}
