/*
 * Runs clips on scene objects in step with the frame. An Animator lists itself with the shared
 * AnimationSystem when enabled, and is stepped in each animation phase until the system finds it
 * inactive. A step advances the ClipPlayer, which poses the targets, and then passes the clip
 * events that fell due to the listeners. Triggers and Play only leave requests with the player, so
 * the pose does not change before the next step.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

/// Steps the running animators, in the order in which they were switched on.
class AnimationSystem final : public Object {
public:
    AnimationSystem() { Engine::On(FramePhase::Animation) += {this, &AnimationSystem::Step}; }

    void Add(Animator& animator) {
        // The flag stays set until the sweep in Step, so an animator switched off and on again
        // before it keeps its place and is not listed twice.
        if (!std::exchange(animator._isListed, true)) _animators.emplace_back(animator);
    }

private:
    void Step(float deltaTime) {
        // By index: an animator that an event handler switches on is posed in this frame too.
        for (std::size_t index = 0; index < _animators.size(); ++index) {
            Animator* animator = _animators[index];
            if (animator && animator->IsActiveAndEnabled()) Engine::Guard([&] { animator->Step(deltaTime); });
        }
        // Sweeping after the loop keeps the indices valid while it runs. Clearing the flag lets
        // WhenEnabled list the animator again, then at the end.
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            if (animator && !animator->IsActiveAndEnabled()) animator->_isListed = false;
            return !animator || !animator->_isListed;
        });
    }

    std::vector<Ref<Animator>> _animators;
};

namespace {

/// The file, which is where the fault is to be mended.
std::string SetName(const Clips& clips) {
    return clips.Set().name.empty() ? "A set of no clips" : clips.Set().name;
}

} // namespace

Animator::Animator() = default;
Animator::Animator(const std::string& clipsName) : clips(Clips::Named(clipsName)) {}
Animator::Animator(Clips clips) : clips(std::move(clips)) {}
Animator::~Animator() = default;

ClipPlayer& Animator::Player() const {
    // Made on first use, and anew when clips refers to another set; the old player's state,
    // waiting triggers and layer weights are lost with it.
    if (!_player || &_player->Set() != &clips.Set()) _player = std::make_unique<ClipPlayer>(clips);
    return *_player;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const Clip* clip = clips.Set().FindTrigger(trigger)) {
        Player().Request(*clip);
    } else {
        Log::Error("{}: has no clip with the trigger '{}', which {} plays", SetName(clips), trigger, Node().Path());
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (const Clip* clip = clips.Set().FindTrigger(trigger)) Player().Withdraw(*clip);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const Clip* clip = clips.Set().FindState(state)) {
        Player().Request(*clip, normalizedTime);
    } else {
        Log::Error("{}: has no state '{}', which {} plays", SetName(clips), state, Node().Path());
    }
}

const std::string& Animator::StateName() const {
    static const std::string none;
    const Clip* state = Player().State();
    return state ? state->name : none;
}

float Animator::NormalizedTime() const {
    return Player().NormalizedTime();
}

float Animator::LayerWeight(int layer) const {
    return Player().Weight(layer);
}

void Animator::SetLayerWeight(int layer, float weight) {
    Player().SetWeight(layer, weight);
}

void Animator::Listen(std::string_view event, Callback<const std::string&> handler) {
    if (!HasEvent(event))
        Log::Error("{}: has no clip with the event '{}', which {} waits for", SetName(clips), event, Node().Path());
    // Listening again with the same handler replaces the old entry, and entries whose handler has
    // become empty are dropped on the way.
    std::erase_if(_listeners, [&](const Listener& listener) {
        return !listener.handler || (listener.event == event && listener.handler == handler);
    });
    _listeners.push_back({std::string(event), std::move(handler)});
}

bool Animator::HasEvent(std::string_view event) const {
    return std::ranges::any_of(clips.Set().clips, [&](const Clip& clip) {
        return std::ranges::find(clip.events, event, &ClipEvent::name) != clip.events.end();
    });
}

bool Animator::HasTrigger(std::string_view trigger) const {
    return clips.Set().FindTrigger(trigger) != nullptr;
}

void Animator::WhenCreated() {
    Player().Bind(Node());
}

void Animator::WhenEnabled() {
    Engine::Get<AnimationSystem>().Add(*this);
}

void Animator::WhenDisabled() {
    if (!Node().IsActive()) Player().Reset();
}

void Animator::Step(float deltaTime) {
    ClipPlayer& player = Player();
    // Needed for a player made since WhenCreated, which has no targets yet; one with targets
    // returns at once.
    player.Bind(Node());
    player.Advance((useUnscaledTime ? Time::UnscaledDelta() : deltaTime) * speed);
    while (IsActiveAndEnabled()) {
        // Fetched anew for each event, because a handler may assign clips and so have the player
        // above replaced. A handler that disables the animator ends the loop.
        const ClipEvent* event = Player().TakeEvent();
        if (!event) break;
        Raise(event->name, event->argument);
    }
}

void Animator::Raise(const std::string& event, const std::string& argument) {
    // Walks a copy, because a handler may call Listen, which erases from the list and adds to it.
    for (const Listener& listener : std::vector(_listeners)) {
        if (listener.event == event) Engine::Guard([&] { listener.handler(argument); });
    }
}
