/// A newcomer as admission sees him.
#pragma once

#include "platform/core/Event.h"

class IRoom;

class IAcceptable {
public:
    // Passes the newcomer himself, so one handler can serve several of them and tell them apart.
    Event<IAcceptable&> OnAccepted;

    virtual ~IAcceptable() = default;

    virtual int ID() const = 0;
    virtual bool IsAccepted() const = 0;
    virtual void SetAsWaitingForAccept() = 0;
    virtual void SetAsAccepted(IRoom* targetRoom) = 0;
};
