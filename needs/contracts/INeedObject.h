/// Something that one need at a time can occupy.
#pragma once

#include <vector>

#include "needs/contracts/NeedsTypes.h"

class INeedObject {
public:
    virtual ~INeedObject() = default;

    /// The needs that it serves.
    virtual std::vector<::NeedsTypes> NeedsTypes() const = 0;
    virtual void SetBusy(bool value) = 0;
    /// True when it serves that need and cannot take it now.
    virtual bool IsLockedForNeed(::NeedsTypes needType) const = 0;
};
