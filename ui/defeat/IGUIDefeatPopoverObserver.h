/// Hears what the player chooses after being knocked out.
#pragma once

class IGUIDefeatPopoverObserver {
public:
    virtual ~IGUIDefeatPopoverObserver() = default;

    virtual void DefeatPopoverSelectedRecover() {}
    virtual void DefeatPopoverSelectedDefeat() {}
};
