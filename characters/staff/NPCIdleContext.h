/// The places where a member of staff spends his time.
#pragma once

#include "platform/scene/Component.h"

class NPCInteractionObject : public Component {};

class IdlePoint final : public NPCInteractionObject {};

class NPCIdleContext : public Component {
public:
    std::vector<IdlePoint*> idlePoints;

    virtual void Init() = 0;
    /// None when there is no place.
    virtual NPCInteractionObject* GetRandomActivityObject() const = 0;
};

class BritIdleContext final : public NPCIdleContext {
public:
    void Init() override;
    NPCInteractionObject* GetRandomActivityObject() const override;

private:
    std::vector<NPCInteractionObject*> _interactionObjects;
};
