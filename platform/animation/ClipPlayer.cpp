/*
 * Plays one clip per layer and mixes the layers into a single value for each channel. Requests
 * only queue up; Advance starts the last one of each layer, or the successor of a clip that has
 * ended, then moves clocks and weights and writes the targets if something changed. TakeEvent
 * reads the same clocks afterwards and is called until it returns null. Bind must come before the
 * first Advance, because fading and posing look up the targets by channel.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/Lists.h"

namespace {

// A clip of 0.5 s ends on the 30th frame of 1/60 s, whichever way the sum was rounded.
constexpr double Slack = 1e-5;

} // namespace

ClipPlayer::ClipPlayer(Clips clips) : _clips(std::move(clips)), _layers(Set().layerCount) {
    Reset();
}

void ClipPlayer::Bind(SceneObject& root) {
    if (!_targets.empty()) return;
    for (const ClipChannel& channel : Set().channels) _targets.emplace_back(root, channel);
    _values.resize(_targets.size());
    _isTouched.resize(_targets.size());
}

void ClipPlayer::Reset() {
    for (Layer& layer : _layers) {
        layer.requests.clear();
        layer.clip = nullptr;
    }
    // The explicit time keeps Withdraw from removing the start state, and starts it without a
    // fade.
    if (const Clip* start = Set().FindState(Set().start)) Request(*start, 0.0f);
}

void ClipPlayer::Request(const Clip& clip, std::optional<float> normalizedTime) {
    // Moves a repeated trigger to the end. The others stay queued, so after triggers A and B,
    // withdrawing B lets A start.
    Withdraw(clip);
    _layers[clip.layer].requests.push_back({&clip, normalizedTime});
}

void ClipPlayer::Withdraw(const Clip& clip) {
    std::erase_if(_layers[clip.layer].requests,
                  [&](const Requested& request) { return request.clip == &clip && !request.normalizedTime; });
}

const Clip* ClipPlayer::State() const {
    const Layer& base = _layers[0];
    return base.requests.empty() ? base.clip : base.requests.back().clip;
}

float ClipPlayer::NormalizedTime() const {
    const Layer& base = _layers[0];
    if (!base.requests.empty()) return base.requests.back().normalizedTime.value_or(0);
    // Slack makes a clip that has ended read as at least 1 when the summed time falls just short:
    // 0.499995 s of 0.5 s gives 1.00001.
    return base.clip ? static_cast<float>((base.time + Slack) / base.clip->length) : 0;
}

float ClipPlayer::Weight(int layer) const {
    return layer >= 0 && layer < Count(_layers) ? _layers[layer].weight : 0;
}

void ClipPlayer::SetWeight(int layer, float weight) {
    if (layer > 0 && layer < Count(_layers)) _layers[layer].weight = Math::Clamp01(weight);
}

void ClipPlayer::Start(Layer& layer, const Requested& request) {
    const Clip& clip = *request.clip;
    const float cycles = request.normalizedTime.value_or(0);
    // False only for the first clip of layer 0 after a reset, in a set with a start state. A
    // trigger that displaces that state then appears without a fade.
    const bool wasShown = layer.clip || clip.layer > 0 || Set().start.empty();
    layer.clip = &clip;
    layer.time = cycles * clip.length;
    layer.eventCycle = clip.loops ? static_cast<int>(cycles) : 0;
    // A looping clip of 2 s started at 2.25 cycles has time 4.5, eventCycle 2 and intoCycle 0.5,
    // so events before 0.5 s are passed over. The count then serves as an index, which needs the
    // events sorted by time.
    const float intoCycle = (cycles - static_cast<float>(layer.eventCycle)) * clip.length;
    layer.nextEvent =
        std::ranges::count_if(clip.events, [&](const ClipEvent& event) { return event.time < intoCycle; });

    layer.fadedFrom.clear();
    if (clip.blend > 0 && wasShown && !request.normalizedTime) {
        for (const ClipTrack& track : clip.tracks) layer.fadedFrom.push_back(_targets[track.channel].Read());
    }
}

/// True if the layer looks different now.
bool ClipPlayer::AdvanceLayer(Layer& layer, float deltaTime) {
    bool hasStarted = true;
    if (!layer.requests.empty()) {
        Start(layer, layer.requests.back());
        layer.requests.clear();
    } else if (layer.clip && !layer.clip->next.empty() && layer.time + Slack >= layer.clip->length) {
        Start(layer, {Set().FindState(layer.clip->next), {}});
    } else {
        hasStarted = false;
    }

    const float weightBefore = layer.shownWeight;
    const float blend = layer.clip ? layer.clip->blend : 0;
    // With a blend of 0.2 s and a frame of 0.05 s the weight moves by at most 0.25. Without a
    // blend, a step of 1 spans the whole range at once.
    layer.shownWeight = Math::MoveTowards(weightBefore, layer.weight, blend > 0 ? deltaTime / blend : 1);
    if (!layer.clip) return false;

    // Worked out before the clock moves, so that the frame that passes the end is still posed. A
    // blend longer than the clip keeps it moving until the fade is over.
    const bool wasMoving = layer.clip->loops || layer.time < std::max(layer.clip->length, blend);
    layer.time += deltaTime;
    return hasStarted || weightBefore != layer.shownWeight || (wasMoving && layer.shownWeight > 0);
}

void ClipPlayer::Advance(float deltaTime) {
    bool hasChanged = false;
    for (Layer& layer : _layers) {
        const bool wasShown = layer.clip && layer.shownWeight > 0;
        hasChanged |= AdvanceLayer(layer, deltaTime);
        // A layer that has just faded out is posed once more, to hand its targets back.
        layer.isPosed = wasShown || (layer.clip && layer.shownWeight > 0);
    }
    // One changed layer is enough to pose them all, since each value is mixed anew from the lowest
    // layer up.
    if (hasChanged) Pose();
}

void ClipPlayer::Pose() {
    std::ranges::fill(_isTouched, 0);
    for (const Layer& layer : _layers) {
        if (layer.isPosed) PoseLayer(layer);
    }
    for (std::size_t channel = 0; channel < _targets.size(); ++channel) {
        if (_isTouched[channel]) _targets[channel].Write(_values[channel]);
    }
}

void ClipPlayer::PoseLayer(const Layer& layer) {
    const Clip& clip = *layer.clip;
    const Clip::Cursor cursor =
        clip.CursorAt(clip.loops || layer.time + Slack < clip.length ? layer.time : clip.length);
    const bool isFading = !layer.fadedFrom.empty() && layer.time < clip.blend;
    // At 0.1 s into a blend of 0.4 s this is smoothstep at 0.25, about 0.16.
    const float fade = isFading ? glm::smoothstep(0.0f, clip.blend, static_cast<float>(layer.time)) : 1;

    for (std::size_t index = 0; index < clip.tracks.size(); ++index) {
        const ClipTrack& track = clip.tracks[index];
        const ClipTarget& target = _targets[track.channel];
        Vec4& shown = _values[track.channel];
        // The first layer to touch a channel supplies what lies beneath it. Above the base that is
        // Placed(), because Read() would bring back this layer's own last output: at weight 0.5
        // towards 1, the value would creep from 0.5 to 0.75.
        if (!std::exchange(_isTouched[track.channel], 1)) shown = clip.layer == 0 ? target.Read() : target.Placed();

        Vec4 value = target.FromClip(cursor.Sample(track), track.parts, shown);
        if (isFading) value = target.Mix(layer.fadedFrom[index], value, fade);
        shown = layer.shownWeight < 1 ? target.Mix(shown, value, layer.shownWeight) : value;
    }
}

const ClipEvent* ClipPlayer::TakeEvent() {
    for (Layer& layer : _layers) {
        if (!layer.clip || layer.clip->events.empty() || !layer.requests.empty()) continue;
        const Clip& clip = *layer.clip;
        if (layer.nextEvent == clip.events.size()) {
            if (!clip.loops) continue;
            layer.nextEvent = 0;
            ++layer.eventCycle;
        }
        const ClipEvent& event = clip.events[layer.nextEvent];
        // With a clip of 2 s and eventCycle 3, an event at 0.5 s falls due at 6.5 s. After a long
        // frame, repeated calls yield the events of each cycle that was passed.
        if (static_cast<double>(clip.length) * layer.eventCycle + event.time > layer.time + Slack) continue;
        ++layer.nextEvent;
        return &event;
    }
    return nullptr;
}
