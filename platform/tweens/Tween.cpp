/*
 * Gives callers light handles to a shared `TweenState`, with setters that return the handle so
 * that calls chain. Settings pass through `SetIfActive`, so on an empty handle or an inactive
 * tween they do nothing. A `Sequence` places tweens and callbacks on a timeline, where `Append`
 * starts at `length` and `Join` at `lastInsertTime`.
 */
#include "platform/tweens/Tween.h"

#include "platform/tweens/TweenState.h"

namespace {

// The field and the value have separate types, so that `std::nullopt` can be assigned to `curve`.
template <class Field, class Value>
void SetIfActive(const std::shared_ptr<TweenState>& state, Field TweenState::*field, Value value) {
    if (state && state->IsActive()) (*state).*field = std::move(value);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    SetIfActive(_state, &TweenState::ease, ease);
    // Drops a curve given earlier through the other overload, which for its part leaves `ease` as
    // it is.
    SetIfActive(_state, &TweenState::curve, std::nullopt);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 is stored as 1; a negative one is passed on unchanged.
    SetIfActive(_state, &TweenState::loops, count == 0 ? 1 : count);
    SetIfActive(_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    SetIfActive(_state, &TweenState::curve, std::move(curve));
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    SetIfActive(_state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetRelative() const {
    SetIfActive(_state, &TweenState::isRelative, true);
    return *this;
}

Tween Tween::InRealTime() const {
    SetIfActive(_state, &TweenState::isRealTime, true);
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
    SetIfActive(_state, &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    SetIfActive(_state, &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnStepComplete(Callback<> callback) const {
    SetIfActive(_state, &TweenState::onStepComplete, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    SetIfActive(_state, &TweenState::onComplete, std::move(callback));
    return *this;
}

Tween Tween::OnKill(Callback<> callback) const {
    SetIfActive(_state, &TweenState::onKill, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->isPaused;
}

float Tween::Duration() const {
    // Needs only a state, not an active one; an empty handle gives 0.
    return _state ? _state->Duration() : 0;
}

void Tween::Pause() const {
    SetIfActive(_state, &TweenState::isPaused, true);
}

void Tween::Play() const {
    SetIfActive(_state, &TweenState::isPaused, false);
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

void Tween::Complete() const {
    if (_state) _state->Complete();
}

Sequence Sequence::Append(const Tween& tween) const {
    return IsActive() ? Insert(_state->length, tween) : *this;
}

// Starts together with the latest insertion: with `length` at 2, `Append(a)` goes in at 2 and
// records it, so `Join(b)` goes in at 2 as well.
Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(_state->lastInsertTime, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    // An inactive tween is skipped before `lastInsertTime` moves, so a following `Join` still goes
    // by the insertion before it.
    if (!IsActive() || !tween.IsActive()) return *this;
    _state->lastInsertTime = time;
    _state->Insert({.time = time, .tween = tween._state});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // Recorded before the length grows: from 2, an interval of 0.5 leaves `lastInsertTime` at 2
    // and `length` at 2.5, so `Join` starts with the pause and `Append` after it.
    _state->lastInsertTime = _state->length;
    _state->length += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    return IsActive() ? InsertCallback(_state->length, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, Callback<> callback) const {
    if (!IsActive()) return *this;
    // A callback counts as an insertion too, so a `Join` after it starts at the callback's time.
    _state->lastInsertTime = time;
    _state->Insert({.time = time, .callback = std::move(callback)});
    return *this;
}
