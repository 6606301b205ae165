/// What a workshop machine makes.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(FactoryType, Wood, Steal, Chip, Plastic);
