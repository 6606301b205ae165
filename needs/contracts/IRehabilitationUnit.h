/// A prisoner as rehabilitation sees him.
#pragma once

class IRehabilitationUnit {
public:
    virtual ~IRehabilitationUnit() = default;

    virtual int ID() const = 0;
    virtual int RehabilitationPoints() const = 0;
};
