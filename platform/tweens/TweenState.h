/// What stands behind a `Tween` or `Sequence` handle, and the list of those that play. Only the platform uses it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/tweens/Tween.h"

class TweenState {
public:
    /// Sets the target to an eased progress, which is 0 at the start and 1 at the end of the first loop.
    using Poser = std::function<void(float progress)>;
    /// Reads the start value when the tween begins.
    using Starter = std::function<Poser(bool isRelative)>;

    /// One item on a sequence's time line: a tween or a callback.
    struct Entry {
        float time = 0;
        std::shared_ptr<TweenState> tween;
        Callback<> callback;
        bool isDone = false;
    };

    bool IsActive() const { return !_isEnded && owner.IsAlive(); }
    float Duration() const;

    void Advance(float deltaTime);
    void Complete();
    void Kill();
    /// Lets go of everything that it holds.
    void Release();
    /// Adds to the time line, and lengthens it as needed.
    void Insert(Entry entry);

    Lifetime owner;
    /// Of one loop.
    float length = 0;
    Starter starter;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isRealTime = false;
    bool isPaused = false;
    bool isNested = false;
    /// Where `Sequence::Join` inserts.
    float lastInsertTime = 0;
    Callback<> onStart, onUpdate, onStepComplete, onComplete, onKill;

private:
    /// Plays on to `time`, counted from the end of the delay. True when that was the end.
    bool PlayTo(float time);
    void Show(float fraction, int loop);
    void PlayEntriesTo(float time);
    /// Sets the targets as they were at `time`, with no callbacks.
    void RewindTo(float time);
    void RewindEntriesTo(float time);
    void ReopenEntries();
    float ProgressAt(float fraction, int loop) const;

    std::vector<Entry> _entries;
    Poser _poser;
    float _elapsed = 0;
    int _loop = 0;
    bool _isStarted = false;
    bool _isEnded = false;
};

class TweenRunner final : public Object {
public:
    TweenRunner();
    ~TweenRunner() override;

    std::shared_ptr<TweenState> Add(Lifetime owner, float seconds);
    /// Those that play by themselves.
    std::vector<std::shared_ptr<TweenState>> Active() const;

    /// Shakes have their own numbers, so that they leave the game's alone.
    RandomStream random;

private:
    void Advance(float deltaTime);
    void Sweep();

    std::vector<std::shared_ptr<TweenState>> _tweens;
};
