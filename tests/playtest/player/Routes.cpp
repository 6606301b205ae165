#include "tests/playtest/player/Routes.h"

#include <algorithm>

#include "foundation/GameLayers.h"
#include "platform/math/Shapes.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "player/interaction/IInteractableObject.h"

namespace Playtest {

namespace {

constexpr int StandingDirections = 12;

/// The colliders by which the crosshair finds it.
std::vector<Collider*> AimTargets(const SceneObject& object) {
    std::vector<Collider*> colliders = object.FindAllInChildren<Collider>();
    std::erase_if(colliders, [&](const Collider* collider) {
        return !collider->IsActiveAndEnabled() || !GameLayers::Aimable.Contains(collider->Node().Layer()) ||
               collider->Node().FindInParents<IInteractableObject>() != object.Find<IInteractableObject>();
    });
    return colliders;
}

std::optional<Vec3> AimPoint(const Collider& collider, Vec3 eyes, float reach) {
    const Bounds bounds = collider.WorldBounds();
    const Vec3 extents = (bounds.max - bounds.min) / 2.0f;
    for (const Vec3& offset :
         {Vec3(0), Vec3(0, 0.6f, 0), Vec3(0.6f, 0, 0), Vec3(-0.6f, 0, 0), Vec3(0, 0, 0.6f), Vec3(0, 0, -0.6f)}) {
        const Vec3 point = bounds.min + extents + extents * offset;
        const auto hit = Physics::Raycast({eyes, Math::Normalized(point - eyes)}, reach, ~GameLayers::IgnoredByAim);
        if (hit && hit->collider == &collider) return point;
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec3> AimPoint(const SceneObject& object, Vec3 eyes, float reach) {
    for (const Collider* collider : AimTargets(object)) {
        if (const auto point = AimPoint(*collider, eyes, reach)) return point;
    }
    return std::nullopt;
}

std::vector<Vec3> StandingPlaces(const PlayedGame& game, const SceneObject& object, float distance) {
    const std::vector<Collider*> targets = AimTargets(object);
    if (targets.empty()) return {};
    const Vec3 middle = Math::Flat(targets.front()->WorldCenter());
    const Vec3 eyeHeight{0, game.Eyes().y, 0};
    std::vector<Vec3> places;
    for (const float radius : {distance, distance * 1.5f, distance * 0.6f}) {
        for (int i = 0; i < StandingDirections; ++i) {
            const Vec3 wanted = middle + Math::Euler(0, 360.0f * i / StandingDirections, 0) * Math::Forward * radius;
            const std::optional<Vec3> place = NavMesh::SamplePosition(wanted, 0.3f);
            if (place && AimPoint(*targets.front(), Math::Flat(*place) + eyeHeight, distance * 1.8f))
                places.push_back(*place);
        }
    }
    std::ranges::stable_sort(places, {}, [&](Vec3 place) { return glm::distance(place, game.Feet()); });
    return places;
}

} // namespace Playtest
