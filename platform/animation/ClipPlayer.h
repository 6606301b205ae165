/// The state of one animator: what each layer plays, how far it is, and which triggers wait.
#pragma once

#include <vector>

#include "platform/animation/ClipTarget.h"
#include "platform/animation/Clips.h"

class ClipPlayer {
public:
    explicit ClipPlayer(Clips clips);

    const ClipSet& Set() const { return _clips.Set(); }
    /// Finds the targets, the first time it is called.
    void Bind(SceneObject& root);
    /// Back to the starting state, with no trigger waiting.
    void Reset();

    /// Without a starting time the clip fades in from its beginning.
    void Request(const Clip& clip, std::optional<float> normalizedTime = {});
    void Withdraw(const Clip& clip);

    const Clip* State() const;
    float NormalizedTime() const;
    float Weight(int layer) const;
    void SetWeight(int layer, float weight);

    /// Starts what was requested, moves the clocks on and poses the targets.
    void Advance(float deltaTime);
    /// The next event that has fallen due, or null. A layer that is about to be interrupted has none.
    const ClipEvent* TakeEvent();

private:
    struct Requested {
        const Clip* clip;
        std::optional<float> normalizedTime;
    };

    struct Layer {
        std::vector<Requested> requests;
        const Clip* clip = nullptr;
        double time = 0;
        int eventCycle = 0;
        std::size_t nextEvent = 0;
        float weight = 1;
        /// The weight on show, which follows `weight` at the pace of the clip's blend.
        float shownWeight = 1;
        bool isPosed = false;
        /// What the clip fades in from, by track. Empty when it does not.
        std::vector<Vec4> fadedFrom;
    };

    void Start(Layer& layer, const Requested& request);
    bool AdvanceLayer(Layer& layer, float deltaTime);
    void Pose();
    void PoseLayer(const Layer& layer);

    Clips _clips;
    std::vector<Layer> _layers;
    std::vector<ClipTarget> _targets;
    /// By channel: the value being put together, and whether a layer has touched it in this frame.
    std::vector<Vec4> _values;
    std::vector<std::uint8_t> _isTouched;
};
