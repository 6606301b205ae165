/// Finds the living units behind saved ids.
#pragma once

#include <vector>

#include "needs/contracts/IRehabilitationUnit.h"
#include "platform/core/Ref.h"

using RehabilitationUnits = std::vector<Ref<IRehabilitationUnit>>;

class IRehabilitationUnitProvider {
public:
    virtual ~IRehabilitationUnitProvider() = default;

    /// Those found, in the order of the ids.
    virtual RehabilitationUnits GetUnits(const std::vector<int>& ids) const = 0;
};
