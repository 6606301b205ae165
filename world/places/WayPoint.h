/// A place that an off-screen indicator can point at.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class OffScreenTarget;

class WayPoint final : public Component {
public:
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};

    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
};
