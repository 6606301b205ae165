/// Turns the JSON that docs/clips.md describes into a `ClipSet`.
#pragma once

#include <string>

#include "platform/animation/ClipSet.h"

class Json;

/// Throws `JsonError`, naming the file and the member at fault.
ClipSet ReadClipSet(const Json& json, const std::string& fileName);
