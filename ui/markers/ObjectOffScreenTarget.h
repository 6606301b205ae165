/// Marks an object that a task asks for.
#pragma once

#include "ui/markers/OffScreenTarget.h"

enum class ObjectOffscreenIconType;

class ObjectOffScreenTarget : public OffScreenTarget {
public:
    using OffScreenTarget::OffScreenTarget;

    /// What the object is wanted for. The marker looks the same whatever it is.
    ObjectOffscreenIconType type{};
};

class NavigationOffScreenTarget final : public ObjectOffScreenTarget {
public:
    NavigationOffScreenTarget() : ObjectOffScreenTarget(OffScreenIdentifiers::Navigation) {}
};
