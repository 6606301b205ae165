/*
 * Finds floor places around a thing from which it can be aimed at, and measures distances to and
 * along a path; nothing is kept between calls.
 */
#include "tests/playtest/player/Routes.h"

#include <algorithm>

#include "platform/navigation/NavMesh.h"

namespace Playtest {

namespace {

constexpr int StandingDirections = 12;

} // namespace

std::vector<Vec3> StandingPlaces(const SightOfWay& way, const Aimable& thing, float distance) {
    const std::optional<Vec3> aimed = way.AimMiddle(thing);
    if (!aimed) return {};
    const Vec3 middle = Math::Flat(*aimed);
    const Vec3 eyeHeight{0, way.Eyes().y, 0};
    std::vector<Vec3> places;
    // For a distance of 2 the rings have radii 2, 3 and 1.2, with 12 places each, 30 degrees
    // apart. The aim check reaches 3.6, beyond the widest ring.
    for (const float radius : {distance, distance * 1.5f, distance * 0.6f}) {
        for (int i = 0; i < StandingDirections; ++i) {
            const Vec3 wanted = middle + Math::Euler(0, 360.0f * i / StandingDirections, 0) * Math::Forward * radius;
            const std::optional<Vec3> place = NavMesh::SamplePosition(wanted, 0.3f);
            if (place && way.AimPoint(thing, Math::Flat(*place) + eyeHeight, distance * 1.8f)) places.push_back(*place);
        }
    }
    const Vec3 feet = way.Feet();
    // Stable, so equally near places keep the order of the rings, the wanted distance first.
    std::ranges::stable_sort(places, {}, [&](Vec3 place) { return glm::distance(place, feet); });
    return places;
}

float FlatDistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 p = Math::Flat(point), from = Math::Flat(a), along = Math::Flat(b) - from;
    const float length2 = glm::dot(along, along);
    // From (0, 0) to (4, 0), a point at (6, 0) gives 1.5, clamped to 1, so the distance is 2 to
    // the end. Equal ends would divide by zero, hence the 0.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, from + along * t);
}

float Length(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace Playtest
