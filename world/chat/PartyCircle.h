/// A ring of standing positions, around its object, on which prisoners talk.
#pragma once

#include "platform/scene/Component.h"

enum class CircleType { Small, Large };

class PartyCircle final : public Component {
public:
    ::CircleType circleType = ::CircleType::Small;
    float smallCircleRadius = 0.65f;
    float largeCircleRadius = 1;
    /// Talking starts at this many, which is also all that a small circle holds.
    int minUnitsInGroup = 2;
    int maxUnitsInGroup = 4;

    bool IsFull() const { return _availablePositions.empty(); }
    int MinUnitsInGroup() const { return minUnitsInGroup; }
    ::CircleType CircleType() const { return circleType; }

    void Init();
    /// Takes it. The zero vector when the circle is full.
    Vec3 GetRandomPosition();
    void AddFreePosition(Vec3 position);

private:
    void CalculateAvailablePositions();

    float _radius = 0;
    int _maxUnits = 0;
    std::vector<Vec3> _availablePositions;
};
