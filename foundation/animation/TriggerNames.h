/// Looks up an animator trigger's name in a table that follows its enumeration.
#pragma once

#include <span>
#include <string>

/// A value outside the table logs an error and has an empty name.
std::string TriggerName(std::span<const char* const> names, int value);
