#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int SlidePasses = 4;
/// How much deeper than before a move may end before it is refused.
constexpr float Tolerance = 0.002f;
/// How far each move pushes the capsule out of a wall that has come to overlap it.
constexpr float Recovery = 0.03f;
/// The same out of a body, which can walk into the capsule at its full speed.
constexpr float BodyRecovery = 0.1f;

using Solids = std::vector<PhysicsProxy*>;

/// How much of an overlap a move undoes. A wall is left a little at a time, so that a slide never jumps; a body
/// that has walked into the capsule shoves it aside at once, as far as the walls let it.
float RecoveryFrom(const PhysicsProxy& solid) {
    return solid.isBody ? BodyRecovery : Recovery;
}

/// The first part is the body, which meets everything. The others keep clear only of what stands still: a crowd that
/// a body can slip through must not hold a head back.
bool Meets(std::size_t part, const PhysicsProxy& solid) {
    return part == 0 || !solid.isBody;
}

/// Moves the parts level by `motion`, which is shorter than their radius, and out of whatever that takes them into.
/// The parts move as one.
void Slide(std::span<Volume> parts, Vec3 motion, const Solids& solids) {
    std::vector<float> gapsBefore;
    for (const Volume& part : parts) {
        for (const PhysicsProxy* solid : solids) gapsBefore.push_back(solid->volume.ContactWith(part).gap);
    }
    const auto shift = [&](Vec3 offset) {
        for (Volume& part : parts) part.center += offset;
    };

    const Vec3 start = parts[0].center;
    shift(motion);
    for (int pass = 0; pass < SlidePasses; ++pass) {
        bool isClear = true;
        std::size_t pair = 0;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            for (const PhysicsProxy* solid : solids) {
                const float before = gapsBefore[pair++];
                if (!Meets(index, *solid)) continue;
                const Volume::Contact contact = solid->volume.ContactWith(parts[index]);
                const float depth = std::min(before + RecoveryFrom(*solid), 0.0f) - contact.gap;
                if (depth < 1e-4f) continue;
                const Vec3 level = Math::Flat(contact.normal);
                shift(level * (depth / std::max(glm::dot(level, level), 0.25f)));
                isClear = false;
            }
        }
        if (isClear) return;
    }
    // Nothing, not even somebody who walks into the capsule, may push it deeper into anything.
    std::size_t pair = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        for (const PhysicsProxy* solid : solids) {
            const float before = gapsBefore[pair++];
            if (Meets(index, *solid) &&
                solid->volume.ContactWith(parts[index]).gap < std::min(before, 0.0f) - Tolerance) {
                shift(start - parts[0].center);
                return;
            }
        }
    }
}

/// How far a disc round `center` can go up or down before it meets a surface at most `steepest` degrees off level.
std::optional<float> Clearance(Vec3 center, float radius, Vec3 direction, float reach, float steepest,
                               const Solids& solids) {
    std::optional<float> nearest;
    for (Vec3 offset : {Vec3(0), Math::Right, -Math::Right, Math::Forward, -Math::Forward}) {
        for (const PhysicsProxy* solid : solids) {
            if (solid->isBody) continue;
            const auto hit = solid->volume.Intersect({center + offset * radius, direction}, nearest.value_or(reach));
            if (hit && Math::Angle(hit->normal, -direction) <= steepest) nearest = hit->distance;
        }
    }
    return nearest;
}

/// Farther in than this counts as being in it; a wall that is merely touched does not.
constexpr float Overlap = 0.01f;
constexpr float StepOutRing = 0.1f;
constexpr int StepOutRays = 16;

} // namespace

CharacterController::CharacterController(float radius, float height)
    : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

bool CharacterController::StepOutOfSolids(float maxDistance) {
    if (!IsActiveAndEnabled()) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    const Bounds own = WorldBounds();
    const Vec3 reach = Vec3(maxDistance + std::max(headRadius, radius) + stepHeight);
    Solids solids = world.Near({own.min - reach, own.max + reach}, world.LayersMet(Node().Layer()));
    std::erase_if(solids, [&](const PhysicsProxy* other) {
        return other->isTrigger || other->isBody || other->node.IsWithin(Node());
    });

    const Vec3 feetToTorso{0, (height + stepHeight) / 2, 0};
    const auto partsAt = [&](Vec3 feet) {
        std::vector<Volume> parts{{{ColliderShape::Kind::Capsule, {radius, (height - stepHeight) / 2, radius}}}};
        parts[0].center = feet + feetToTorso;
        if (headRadius > 0) parts.push_back(Volume::Sphere(feet + Math::Up * headHeight, headRadius));
        return parts;
    };
    const auto isIn = [&](const PhysicsProxy& solid, Vec3 feet) {
        return std::ranges::any_of(partsAt(feet),
                                   [&](const Volume& part) { return solid.volume.ContactWith(part).gap < -Overlap; });
    };
    const Vec3 start = Node().Position();
    Solids inNow;
    for (PhysicsProxy* solid : solids) {
        if (isIn(*solid, start)) inNow.push_back(solid);
    }
    if (inNow.empty()) return false;

    const auto isClearAt = [&](Vec3 feet) {
        return std::ranges::none_of(solids, [&](const PhysicsProxy* solid) { return isIn(*solid, feet); });
    };
    // Through what it is in now, but not through a wall beside it.
    const auto isReached = [&](Vec3 feet) {
        const Vec3 from = start + feetToTorso, to = feet + feetToTorso;
        const Ray ray{from, Math::Normalized(to - from)};
        const float length = glm::distance(from, to);
        return std::ranges::none_of(solids, [&](const PhysicsProxy* solid) {
            return std::ranges::find(inNow, solid) == inNow.end() && solid->volume.Intersect(ray, length);
        });
    };
    for (float ring = StepOutRing; ring <= maxDistance + 1e-4f; ring += StepOutRing) {
        for (int ray = 0; ray < StepOutRays; ++ray) {
            const float angle = glm::radians(360.0f * static_cast<float>(ray) / StepOutRays);
            Vec3 feet = start + Vec3(std::sin(angle), 0, std::cos(angle)) * ring;
            const auto ground =
                Clearance(feet + Math::Up * stepHeight, radius * 0.7f, -Math::Up, stepHeight * 2, slopeLimit, solids);
            if (!ground) continue;
            feet.y += stepHeight - *ground;
            if (!isClearAt(feet) || !isReached(feet)) continue;
            Node().SetPosition(feet);
            return true;
        }
    }
    return false;
}

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    const Bounds own = WorldBounds();
    const Vec3 reach = glm::abs(motion) + stepHeight + BodyRecovery + std::max(headRadius - radius, 0.0f);
    Solids solids = world.Near({own.min - reach, own.max + reach}, world.LayersMet(Node().Layer()));
    std::erase_if(solids, [&](const PhysicsProxy* other) { return other->isTrigger || other->node.IsWithin(Node()); });

    // The torso floats a step's height above the feet, which follow the ground.
    const Vec3 feetToTorso{0, (height + stepHeight) / 2, 0};
    std::vector<Volume> parts{{{ColliderShape::Kind::Capsule, {radius, (height - stepHeight) / 2, radius}}}};
    if (headRadius > 0) parts.push_back(Volume::Sphere({}, headRadius));
    const Vec3 torsoToHead{0, headHeight - feetToTorso.y, 0};
    const Vec3 start = Node().Position();
    Vec3 feet = start;
    const int steps = 1 + static_cast<int>(glm::length(Math::Flat(motion)) / (radius / 2));
    const Vec3 step = motion / static_cast<float>(steps);
    for (int index = 0; index < steps; ++index) {
        parts[0].center = feet + feetToTorso;
        if (headRadius > 0) parts[1].center = parts[0].center + torsoToHead;
        Slide(parts, Math::Flat(step), solids);
        feet = {parts[0].center.x, feet.y, parts[0].center.z};

        const float rise = std::max(step.y, 0.0f);
        if (rise > 0)
            feet.y += Clearance(feet + Math::Up * height, radius / 2, Math::Up, rise, 90, solids).value_or(rise);
        // Who is on the ground stays on it down a step.
        const float fall = std::max(-step.y, _isGrounded && rise == 0 ? stepHeight : 0);
        const auto ground =
            Clearance(feet + Math::Up * stepHeight, radius * 0.7f, -Math::Up, stepHeight + fall, slopeLimit, solids);
        _isGrounded = ground.has_value();
        feet.y += ground ? stepHeight - *ground : step.y - rise;
    }
    if (glm::distance(feet, start) > 1e-5f) Node().SetPosition(feet);
}
