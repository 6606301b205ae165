/// Makes an object usable by one need at a time.
#pragma once

#include "needs/contracts/INeedObject.h"
#include "platform/core/Lists.h"
#include "platform/scene/Component.h"

class SingleNeedObject final : public Component, public INeedObject {
public:
    // The leading colons name the enum, since the method NeedsTypes hides it inside this class.
    std::vector<::NeedsTypes> needsTypes;
    std::string objectName;

    const std::string& ObjectName() const { return objectName; }
    std::vector<::NeedsTypes> NeedsTypes() const override { return needsTypes; }
    void SetBusy(bool value) override { _isBusy = value; }
    // One flag covers the whole list: occupied for one need, the object is locked for its others
    // too.
    bool IsLockedForNeed(::NeedsTypes needType) const override { return _isBusy && Contains(needsTypes, needType); }

private:
    bool _isBusy = false;
};
