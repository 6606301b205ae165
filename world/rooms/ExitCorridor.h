/// The corridor in which released prisoners wait to go.
#pragma once

#include "world/rooms/PrisonRoom.h"

class BoxCollider;

class ExitCorridor final : public PrisonRoom {
public:
    Required<BoxCollider> waitingArea{"waitingArea"};

    Vec3 GetRandomPoint() const;
};
