/// A state that a prisoner's behaviour controller can run.
#pragma once

#include "foundation/patterns/IState.h"
#include "platform/core/NamedEnum.h"

NAMED_ENUM(StateType, InCell, OnWalk, WaitingForAccept, Dialogue, Fight, InKitchen);

class IPrisonerState : public IState {
public:
    /// The prisoner may not be taken for other work.
    virtual bool IsBusy() const = 0;
    virtual StateType Location() const = 0;
};

struct PrisonerTaskStatus {
    bool isBusy;
    StateType location;
};
