/*
 * Finds where a moment falls between a clip's keys and blends the values of its tracks there.
 * `CursorAt` does the search once, and `Sample` applies the resulting weights to each track of the
 * same clip.
 */
#include "platform/animation/ClipSet.h"

Clip::Cursor Clip::CursorAt(double seconds) const {
    const std::size_t last = times.size() - 1;
    // Past its end, a clip that does not loop holds its last key.
    if (!loops && seconds >= length) return {last, last};

    // One cycle ends at the last key, so with keys up to 0.5 s, 1.2 s becomes 0.2 s. The lower
    // limit avoids dividing by zero when the only key is at 0.
    const float time = static_cast<float>(std::fmod(seconds, std::max(times.back(), 1e-6f)));
    const auto to = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (to == 0) return {0, 0};
    if (to > last) return {last, last};

    // `to` is the first key later than `time`, so the span is above zero even where keys share a
    // time.
    const float span = times[to] - times[to - 1];
    const float t = (time - times[to - 1]) / span;
    if (eases[to]) return {to - 1, to, Eased(*eases[to], t)};
    // A cubic Hermite curve: halfway, the weights are 0.5 for the values and 0.125 and -0.125 of
    // the span for the slopes. An easing leaves the slope weights at 0.
    return {to - 1, to, t * t * (3 - 2 * t), t * (1 - t) * (1 - t) * span, t * t * (t - 1) * span};
}

Vec4 Clip::Cursor::Sample(const ClipTrack& track) const {
    if (track.values.size() == 1) return track.values[0];
    // Only what switches at its keys has no slopes.
    if (track.slopes.empty()) return track.values[from];
    return track.values[from] + (track.values[to] - track.values[from]) * toWeight +
           track.slopes[from] * fromSlopeWeight + track.slopes[to] * toSlopeWeight;
}

const Clip* ClipSet::FindState(std::string_view state) const {
    const auto found = std::ranges::find(clips, state, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const Clip* ClipSet::FindTrigger(std::string_view trigger) const {
    // Where clips share a trigger, the first in the set wins.
    const auto found = std::ranges::find(clips, trigger, &Clip::trigger);
    return found == clips.end() ? nullptr : &*found;
}
