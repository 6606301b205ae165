/// A room in which prisoners spend their free time.
#pragma once

#include "world/rooms/PrisonRoom.h"

class PrisonerIdleStateContext;

class PrisonerRoom : public PrisonRoom {
public:
    Required<PrisonerIdleStateContext> idleStateContext{"idleStateContext"};

    PrisonerIdleStateContext* IdleStateContext() const { return idleStateContext; }

    int UnitsInRoom() const override;
    void AddUnit(INeedSource& unit) override;
    void RemoveUnit(INeedSource& unit) override;
};
