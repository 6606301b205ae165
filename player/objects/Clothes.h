/// A piece of a prisoner's suit that can be carried. Its `AnaliticsID` is its suit id.
#pragma once

#include "characters/suits/BodyPartType.h"
#include "player/objects/PickableObject.h"

class Clothes : public PickableObject {
public:
    BodyPartType bodyPartType = BodyPartType::Body;
};
