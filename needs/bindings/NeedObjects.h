/// The objects that needs can occupy, in the order in which they were registered.
#pragma once

#include "needs/contracts/INeedObject.h"
#include "platform/core/Ref.h"

class NeedObjects {
public:
    /// False when it is known already.
    bool Register(INeedObject& needObject);
    bool IsBusy(NeedsTypes type) const;
    /// Reaches only the first object that serves the kind.
    void SetBusy(NeedsTypes type, bool isBusy) const;

private:
    std::vector<Ref<INeedObject>> _objects;
};
