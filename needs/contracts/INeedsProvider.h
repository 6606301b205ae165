/// A room or a facility that offers needs to the prisoners near it.
#pragma once

#include <vector>

#include "needs/contracts/NeedsTypes.h"

class INeedsProvider {
public:
    virtual ~INeedsProvider() = default;

    virtual std::vector<NeedsTypes> GetAvailableNeeds() const = 0;
};

/// Offers its needs only once it is built.
class IBuildableNeedsProvider : public INeedsProvider {
public:
    virtual bool IsBuilt() const = 0;
};
