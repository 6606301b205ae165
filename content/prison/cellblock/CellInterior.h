/// One cell, behind its bars.
#pragma once

#include "platform/scene/SceneObject.h"

class Cell;

namespace Content {

/// `number` counts from 1.
Cell& AddCell(SceneObject& hall, int number);

} // namespace Content
