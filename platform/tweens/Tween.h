/// Handles to running tweens and sequences. `Tweens.h` starts them.
#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "platform/math/Curve.h"
#include "platform/tweens/Ease.h"

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle that may be dropped, empty or stale: every operation on a tween that has ended does nothing. A tween
/// plays by itself from the frame's next tween phase, reads its start value then, and ends silently with its owner.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Ignores the time scale.
    Tween InRealTime() const;

    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    /// At the end of each loop.
    Tween OnStepComplete(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// When it is killed, and after it completes.
    Tween OnKill(Callback<> callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of all its loops, without the delay.
    float Duration() const;

    void Pause() const;
    void Play() const;
    /// Stops in place, with no completion.
    void Kill() const;
    /// Jumps to the end and runs the completion, and a sequence's remaining callbacks, at once.
    void Complete() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one time line. A tween given to it no longer plays by itself, so set it up first.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}

    Sequence Append(const Tween& tween) const;
    /// Starts together with the tween added last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    Sequence InsertCallback(float time, Callback<> callback) const;
};
