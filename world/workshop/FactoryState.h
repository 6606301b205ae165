/// What a workshop machine is doing.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(FactoryState, Free, Working, WaitingForPickup);
