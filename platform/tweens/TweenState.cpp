/*
 * Plays tweens and sequences along their time lines. The runner hands each playing state the
 * frame's delta; Advance takes off the delay, and PlayTo turns the rest into a loop number and a
 * fraction. Show passes these to the poser or, for a sequence, to its entries, whose tweens go
 * through PlayTo in turn. Callbacks run in the midst of this and may end the tween, so its
 * activity is tested again after them. Ended states stay listed until Sweep releases them.
 */
#include "platform/tweens/TweenState.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneGraph.h"

namespace {

// So that a tween of a whole number of frames is not made one frame longer by rounding.
constexpr float TimeSlack = 1e-5f;

} // namespace

// An endless tween with no length lasts 0, not infinitely, so it ends on its first step.
float TweenState::Duration() const {
    if (length <= 0) return 0;
    return loops < 0 ? std::numeric_limits<float>::infinity() : length * loops;
}

void TweenState::Advance(float deltaTime) {
    _elapsed += deltaTime;
    if (_elapsed + TimeSlack >= delay) PlayTo(std::max(_elapsed - delay, 0.0f));
}

void TweenState::Complete() {
    if (IsActive() && !isNested && loops >= 0) PlayTo(Duration());
}

void TweenState::Kill() {
    if (!IsActive()) return;
    // Marked first, so that a callback which kills this tween again finds it ended and onKill runs
    // once.
    _isEnded = true;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].tween) _entries[i].tween->Kill();
    }
    onKill();
}

// Runs no callbacks. Handles may outlive this call, so the functions and their captures are
// dropped here, not with the state.
void TweenState::Release() {
    _isEnded = true;
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (entry.tween) entry.tween->Release();
    }
    starter = nullptr;
    _poser = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenState::Insert(Entry entry) {
    if (entry.tween) {
        entry.tween->isNested = true;
        // An endless child would make the sequence's length infinite.
        if (entry.tween->loops < 0) entry.tween->loops = 1;
        // The child's delay becomes part of its place: inserted at 1 with a delay of 0.5, it
        // stands at 1.5.
        entry.time += std::exchange(entry.tween->delay, 0.0f);
    }
    length = std::max(length, entry.time + (entry.tween ? entry.tween->Duration() : 0));
    // Entries stay sorted by time, which PlayEntriesTo relies on; those of equal time keep the
    // order in which they were added.
    const auto later = std::ranges::upper_bound(_entries, entry.time, {}, &Entry::time);
    _entries.insert(later, std::move(entry));
}

// Any callback may kill or complete this very tween, hence the tests after each.
bool TweenState::PlayTo(float time) {
    if (!std::exchange(_isStarted, true)) {
        if (starter) _poser = starter(isRelative);
        onStart();
    }

    const bool isAtEnd = time + TimeSlack >= Duration();
    // With length 2 and 3 loops, time 4.5 gives loop 2 and fraction 0.25. A length of 0 counts as
    // the end, so it never divides.
    const int loop = isAtEnd ? std::max(loops - 1, 0) : static_cast<int>(time / length);
    // A long frame may pass several loops; each is shown at its end and reported before the next
    // begins.
    while (_loop < loop && IsActive()) {
        Show(1, _loop);
        ++_loop;
        if (loopType != LoopType::Yoyo) RewindEntriesTo(0);
        ReopenEntries();
        onStepComplete();
    }
    if (IsActive()) Show(isAtEnd ? 1 : time / length - loop, loop);
    if (IsActive()) onUpdate();
    if (!IsActive()) return true;
    if (!isAtEnd) return false;

    // A nested tween may be needed for its sequence's next loop, so it ends only with the sequence.
    _isEnded = !isNested;
    onStepComplete();
    onComplete();
    if (isNested) return true;
    for (const Entry& entry : _entries) {
        if (entry.tween) entry.tween->Kill();
    }
    onKill();
    return true;
}

float TweenState::ProgressAt(float fraction, int loop) const {
    // Mirrored before easing, so the way back retraces the same curve: 0.25 is eased as 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    return curve ? curve->Evaluate(fraction) : Eased(ease, fraction);
}

void TweenState::Show(float fraction, int loop) {
    const float progress = ProgressAt(fraction, loop);
    if (_poser) {
        _poser(loopType == LoopType::Incremental ? progress + loop : progress);
    } else if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        RewindEntriesTo(progress * length);
    } else {
        // The last step uses the full length, since a custom curve need not end at 1 and would
        // leave entries unplayed.
        PlayEntriesTo(fraction >= 1 ? length : progress * length);
    }
}

void TweenState::PlayEntriesTo(float time) {
    for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i) {
        if (_entries[i].time > time + TimeSlack) break;
        if (_entries[i].isDone) continue;
        // A copy, because the callback may insert entries and so move the vector's storage.
        const Entry entry = _entries[i];
        const float childTime = std::max(time - entry.time, 0.0f);
        const bool isLastCall = time >= length || !entry.tween || childTime + TimeSlack >= entry.tween->Duration();
        // Set before the call, so that a callback which completes the sequence does not run a
        // second time.
        _entries[i].isDone = isLastCall;
        if (!entry.tween) {
            entry.callback();
        } else if (entry.tween->IsActive()) {
            entry.tween->PlayTo(isLastCall ? entry.tween->Duration() : childTime);
        }
    }
}

void TweenState::RewindTo(float time) {
    if (!_isStarted || !IsActive()) return;
    const int loop = length > 0 ? std::clamp(static_cast<int>(time / length), 0, loops - 1) : 0;
    // A time before the start gives fraction 0, the start pose.
    const float progress = ProgressAt(length > 0 ? Math::Clamp01(time / length - loop) : 0, loop);
    if (_poser) _poser(progress);
    RewindEntriesTo(progress * length);
}

void TweenState::RewindEntriesTo(float time) {
    // Backwards, so that where several tweens move one target, the earliest has the last word.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (entry->tween && time <= entry->time + entry->tween->Duration()) entry->tween->RewindTo(time - entry->time);
    }
}

// Leaves _isStarted alone: children keep the start value they first read, and their onStart does
// not run again.
void TweenState::ReopenEntries() {
    for (Entry& entry : _entries) {
        entry.isDone = false;
        if (!entry.tween) continue;
        entry.tween->_loop = 0;
        entry.tween->ReopenEntries();
    }
}

TweenRunner::TweenRunner() {
    Engine::On(FramePhase::Tweens) += {this, &TweenRunner::Advance};
    Engine::Get<SceneGraph>().onSweep += {this, &TweenRunner::Sweep};
}

TweenRunner::~TweenRunner() {
    for (const auto& tween : _tweens) tween->Release();
}

std::shared_ptr<TweenState> TweenRunner::Add(Lifetime owner, float seconds) {
    const auto& tween = _tweens.emplace_back(std::make_shared<TweenState>());
    tween->owner = owner;
    tween->length = std::max(seconds, 0.0f);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Active() const {
    std::vector<std::shared_ptr<TweenState>> active = _tweens;
    std::erase_if(active, [](const auto& tween) { return tween->isNested || !tween->IsActive(); });
    return active;
}

void TweenRunner::Advance(float deltaTime) {
    // The count is taken beforehand, so tweens started by a callback wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!tween.IsActive() || tween.isNested || tween.isPaused) continue;
        try {
            tween.Advance(tween.isRealTime ? Time::UnscaledDelta() : deltaTime);
        } catch (...) {
            // It would only fail again in every frame.
            Engine::Report(std::current_exception());
            tween.Kill();
        }
    }
}

void TweenRunner::Sweep() {
    std::erase_if(_tweens, [](const auto& tween) {
        if (!tween->IsActive()) tween->Release();
        // A nested tween leaves the list but lives on in its sequence's entries.
        return tween->isNested || !tween->IsActive();
    });
}
