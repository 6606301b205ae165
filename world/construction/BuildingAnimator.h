/// Plays a room's "Built" clip and reports its end.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class Animator;

class BuildingAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};

    Event<> OnBuiltComplete;

    void PlayBuilt();
    /// The clip's event of the same name calls this.
    void OnBuilt() { OnBuiltComplete(); }

protected:
    void WhenCreated() override;
};
