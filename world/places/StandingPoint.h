/// A spot on which one prisoner can stand about.
#pragma once

#include "platform/scene/Component.h"

class StandingPoint final : public Component {
public:
    bool IsBusy() const { return _isBusy; }
    void SetBusy(bool isBusy) { _isBusy = isBusy; }

private:
    bool _isBusy = false;
};
