/// Plays the three animations of the staff.
#pragma once

#include <string_view>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class Animator;

namespace NPCAnimation {
constexpr std::string_view MoveTrigger = "Move";
constexpr std::string_view IdleTrigger = "Idle";
constexpr std::string_view TalkTrigger = "Talk";
} // namespace NPCAnimation

enum class NPCAnimationEvent {};

class NPCAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};

    /// The staff's clips report nothing, so the callbacks are never called.
    void SetTrigger(std::string_view name, Callback<> onCompleted = {}, Callback<> onCancelled = {},
                    Callback<NPCAnimationEvent> onAnimationEvent = {});

protected:
    /// A clip that is missing is found as the scene is built, not when the staff first walk.
    void WhenCreated() override;
};
