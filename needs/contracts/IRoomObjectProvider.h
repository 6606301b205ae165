/// The rooms and the occupiable objects as need generation sees them.
#pragma once

#include "needs/contracts/IRoom.h"

class IRoomObjectProvider {
public:
    virtual ~IRoomObjectProvider() = default;

    virtual bool IsNeedObjectBusy(NeedsTypes type) const = 0;
    virtual void SetNeedObjectBusy(NeedsTypes type, bool isBusy) = 0;
    /// The first room that offers the need, or none.
    virtual IRoom* GetRoomForNeed(NeedsTypes needType) const = 0;
    /// Where a unit with that need is heading, or none.
    virtual IRoom* GetTargetTransitRoom(NeedsTypes needType) const = 0;
};
