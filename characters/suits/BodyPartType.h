/// The five slots in which clothes are worn.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(BodyPartType, Body, Pants, Hats, Glasses, Shoes);
