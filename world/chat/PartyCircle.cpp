/*
 * Lays out standing places evenly round a circle, hands them out at random and takes them back.
 * The list of free places is the only record of how full the circle is, so before `Init` it counts
 * as full.
 */
#include "world/chat/PartyCircle.h"

#include "foundation/extensions/EnumerableExtensions.h"

void PartyCircle::Init() {
    const bool isLarge = circleType == ::CircleType::Large;
    _radius = isLarge ? largeCircleRadius : smallCircleRadius;
    _maxUnits = isLarge ? Random::Range(minUnitsInGroup + 1, maxUnitsInGroup + 1) : minUnitsInGroup;
    CalculateAvailablePositions();
}

Vec3 PartyCircle::GetRandomPosition() {
    return IsFull() ? Vec3(0) : EnumerableExtensions::RemoveRandomObject(_availablePositions);
}

void PartyCircle::AddFreePosition(Vec3 position) {
    // A place handed back twice is listed once, so two prisoners cannot be given it.
    if (!Contains(_availablePositions, position)) _availablePositions.push_back(position);
}

void PartyCircle::CalculateAvailablePositions() {
    for (int i = 0; i < _maxUnits; ++i) {
        // Four places stand at 0, 90, 180 and 270 degrees.
        const float angle = glm::radians(360.0f / _maxUnits * i);
        _availablePositions.push_back(Node().Position() + _radius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
}
