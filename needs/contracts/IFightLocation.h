/// Marks a place where units gather and may start fighting.
#pragma once

class IFightLocation {
public:
    virtual ~IFightLocation() = default;
};
