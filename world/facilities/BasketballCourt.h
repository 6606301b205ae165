/// The hoop, and the point from which prisoners throw at it.
#pragma once

#include "world/facilities/Facility.h"

class BasketballCourt final : public NeedsFacility {
public:
    Required<SceneObject> hoop{"hoop"};
    Required<SceneObject> throwPoint{"throwPoint"};

    SceneObject& Hoop() const { return *hoop; }
    SceneObject& ThrowPoint() const { return *throwPoint; }
};
