/// The markers of a group of prisoners.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

class OffScreenTarget;
class Prisoner;

namespace OffscreenTargetsExtensions {

std::vector<Ref<OffScreenTarget>> GetOffScreenTargets(const std::vector<Ref<Prisoner>>& prisoners);

} // namespace OffscreenTargetsExtensions
