#include "player/body/EyesOutOfHeads.h"

#include <cmath>

#include "characters/body/HeadRoom.h"
#include "platform/physics/CharacterController.h"

void EyesOutOfHeads::AfterUpdates(float) {
    if (!body->IsActiveAndEnabled()) return;
    for (const Ref<HeadRoom>& head : std::vector(HeadRoom::Kept())) {
        if (!head) continue;
        const Vec3 eye = eyes->Position(), middle = head->Node().Position();
        const Vec3 apart = eye - middle;
        const float radius = head->radius;
        if (glm::dot(apart, apart) >= radius * radius) continue;
        // Level, so that he is never lifted or pressed into the floor: as far as it takes at the eyes' height.
        const Vec3 level = Math::Flat(apart);
        const float across = glm::length(level), needed = std::sqrt(radius * radius - apart.y * apart.y);
        const Vec3 away = across > 1e-4f ? level / across : -Math::Flat(eyes->Forward());
        if (glm::dot(away, away) < 1e-6f) continue;
        body->Move(Math::Normalized(away) * (needed - across));
    }
}
