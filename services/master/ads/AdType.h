/// The formats of ads.
#pragma once

#include "platform/core/NamedEnum.h"
#include "services/master/core/Mask.h"

namespace Vexmoor::Master {

// Each value is a separate bit, so a mask can combine them: 2 and 4 make 6.
NAMED_ENUM(AdType, Interstitial = 2, Rewarded = 4, Banner = 8, AppOpen = 16);

using AdTypes = Mask<AdType>;

constexpr AdTypes operator|(AdType a, AdType b) {
    return AdTypes(a) | b;
}

} // namespace Vexmoor::Master
