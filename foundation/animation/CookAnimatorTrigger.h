/// The cook's animations, and the animator's names for them.
#pragma once

#include <string>

#include "platform/core/NamedEnum.h"

NAMED_ENUM(CookAnimatorTrigger, Idle, Moving, MovingWithTray, PutFood, GiveTray);

namespace CookAnimatorTriggerExtension {

/// A value outside the enumeration logs an error and has an empty name.
std::string GetAnimationName(CookAnimatorTrigger trigger);

} // namespace CookAnimatorTriggerExtension
