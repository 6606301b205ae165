/*
 * Once a frame, tests the eyes against the kept heads and then against nearby character capsules,
 * and moves the body level by what is missing. Each step reads the eyes afresh, so it builds on
 * the step before.
 */
#include "player/body/EyesOutOfHeads.h"

#include <cmath>

#include "characters/body/HeadRoom.h"
#include "foundation/GameLayers.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

void EyesOutOfHeads::AfterUpdates(float) {
    if (!body->IsActiveAndEnabled()) return;
    // Walks a copy, so a change to the kept list cannot upset the loop.
    for (const Ref<HeadRoom>& head : std::vector(HeadRoom::Kept())) {
        if (!head) continue;
        const float radius = head->Radius();
        if (head->MayBeWithin(eyes->Position(), radius)) StepBack(head->Node().Position(), radius);
    }
    const std::vector<Collider*> bodies =
        Physics::OverlapSphere(eyes->Position(), bodyClearance, LayerMask::Of({GameLayers::Character}));
    for (const Collider* other : bodies) {
        const auto* capsule = dynamic_cast<const CapsuleCollider*>(other);
        if (!capsule || capsule->IsTrigger() || capsule->Node().IsWithin(Node())) continue;
        const ColliderShape shape = capsule->WorldShape();
        if (shape.axis != 1) continue;
        // The nearest point of the capsule's spine, at the eyes' height where it can be.
        const Vec3 middle = capsule->WorldCenter();
        // Half height 0.9 and radius 0.3 give a spine reaching 0.6 either way from the middle.
        const float reach = shape.halfExtents.y - shape.halfExtents.x;
        const Vec3 spine{middle.x, std::clamp(eyes->Position().y, middle.y - reach, middle.y + reach), middle.z};
        StepBack(spine, shape.halfExtents.x + bodyClearance);
    }
}

void EyesOutOfHeads::StepBack(Vec3 from, float radius) {
    const Vec3 eye = eyes->Position();
    const Vec3 apart = eye - from;
    if (glm::dot(apart, apart) >= radius * radius) return;
    const Vec3 level = Math::Flat(apart);
    // With radius 0.25 and a height difference of 0.15, `needed` is 0.2; eyes 0.05 across move
    // 0.15.
    const float across = glm::length(level), needed = std::sqrt(radius * radius - apart.y * apart.y);
    const Vec3 away = across > 1e-4f ? level / across : -Math::Flat(eyes->Forward());
    if (glm::dot(away, away) < 1e-6f) return;
    body->Move(Math::Normalized(away) * (needed - across));
}
