/// Which statues are unlocked, and which is on show.
#pragma once

#include <string>

class IStatueDataProvider {
public:
    virtual ~IStatueDataProvider() = default;

    virtual std::string GetCurrentStatueName() const = 0;
    virtual void ChangeSelectedStatue(const std::string& statueName) = 0;
    virtual void SetStatuePurchased(const std::string& statueName) = 0;
    virtual bool IsStatuePurchased(const std::string& statueName) const = 0;
};
