/// A room as need generation sees it.
#pragma once

#include <vector>

#include "needs/contracts/NeedsTypes.h"

class INeedSource;

class IRoom {
public:
    virtual ~IRoom() = default;

    /// How many units idle here.
    virtual int UnitsInRoom() const = 0;
    /// The room's own needs and those of its active buildings.
    virtual std::vector<NeedsTypes> GetNeeds() const = 0;
    virtual void AddUnit(INeedSource&) {}
    virtual void RemoveUnit(INeedSource&) {}
};
