/// A prisoner as fight generation sees him.
#pragma once

#include "needs/contracts/IFightLocation.h"

class ICombatUnit {
public:
    virtual ~ICombatUnit() = default;

    virtual int ID() const = 0;
    /// May be none.
    virtual IFightLocation* Location() const = 0;
};
