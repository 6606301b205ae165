/// Plays clips on an object and its named descendants. docs/clips.md describes the clips.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Clips.h"
#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class ClipPlayer;

/// `object.Add<Animator>("Door")` plays `assets/clips/Door.json`. Deactivating the object resets state and triggers;
/// disabling the animator only freezes it, and leaves its targets alone.
class Animator final : public Component {
public:
    Animator();
    explicit Animator(const std::string& clipsName);
    explicit Animator(Clips clips);
    ~Animator() override;

    /// Set before the object is first active.
    Clips clips;
    float speed = 1;
    /// Plays on while the game is paused.
    bool useUnscaledTime = false;

    /// The clip starts at this frame's animation step, from any state, and restarts if it is playing. Of several
    /// triggers of one layer the last wins. An unknown name is logged as an error.
    void SetTrigger(std::string_view trigger);
    /// Takes back a trigger that has not been consumed yet.
    void ResetTrigger(std::string_view trigger);
    /// As `SetTrigger`, by state name and with no blend. Events before `normalizedTime` are passed over.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Layer 0's state, or the one that a waiting trigger is about to start. Empty when nothing has played.
    const std::string& StateName() const;
    bool IsInState(std::string_view state) const { return StateName() == state; }
    /// Of that state, in cycles. It grows past 1, also for a clip that does not loop.
    float NormalizedTime() const;

    /// How much a layer above 0 overrides those below. 1 at first.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Calls `handler` at every clip event of that name, with the event's argument if it takes one:
    /// `animator->Listen("OnShowComplete", {this, &Card::OnShowComplete})`. Listening twice with one method counts
    /// once. An event that no clip has is logged as an error, so ask `HasEvent` first about an optional one.
    void Listen(std::string_view event, Callback<const std::string&> handler);
    bool HasEvent(std::string_view event) const;
    bool HasTrigger(std::string_view trigger) const;

private:
    friend class AnimationSystem;

    struct Listener {
        std::string event;
        Callback<const std::string&> handler;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    ClipPlayer& Player() const;
    void Step(float deltaTime);
    void Raise(const std::string& event, const std::string& argument);

    mutable std::unique_ptr<ClipPlayer> _player;
    std::vector<Listener> _listeners;
    bool _isListed = false;
};
