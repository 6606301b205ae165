/*
 * Makes eyes blink and look about at random intervals. Each frame counts down two separate timers,
 * one for the lids and one for the pupils, and moves both towards their targets at a limited
 * speed.
 */
#include "platform/animation/EyeAnimator.h"

#include "platform/core/Engine.h"

namespace {

constexpr float BlinkSeconds = 0.11f;
// Shutting fully from 1 takes 1 / 14 s, about 0.07 s, which fits within a blink of 0.11 s.
constexpr float OpennessPerSecond = 14;
constexpr float GlanceMetresPerSecond = 0.25f;
constexpr float OpenLidScale = 0.02f;

/// Gives every pair of eyes its own rhythm without drawing on the game's random numbers.
struct EyeSeeds {
    RandomStream stream;
};

} // namespace

EyeAnimator::EyeAnimator() : _random(Engine::Get<EyeSeeds>().stream.Next()) {}

void EyeAnimator::WhenCreated() {
    _untilBlink = _random.Range(0.5f, 4.0f);
    // Glances are offsets from this place, so they do not add up over time.
    if (pupils) _pupilsAtRest = pupils->LocalPosition();
    ShowLids();
}

void EyeAnimator::EachFrame(float deltaTime) {
    Blink(deltaTime);
    Glance(deltaTime);
}

void EyeAnimator::Blink(float deltaTime) {
    // Below zero the blink is under way; however long the frame, it lasts for one.
    if (_untilBlink < -BlinkSeconds) _untilBlink = _random.Range(1.8f, 5.0f);
    _untilBlink -= deltaTime;
    const float wanted = _untilBlink < 0 ? 0 : _minimumOpenness;
    // `MoveTowards` ends exactly on its target, so the lids are left alone once they arrive.
    if (_openness == wanted) return;
    _openness = Math::MoveTowards(_openness, wanted, OpennessPerSecond * deltaTime);
    ShowLids();
}

void EyeAnimator::ShowLids() {
    // Fully open still leaves a scale of 0.02, never zero. The depth grows five times as fast and
    // is full from 0.2 on.
    const float shut = std::max(1 - _openness, OpenLidScale);
    if (lids) lids->SetLocalScale({1, shut, std::min(shut * 5, 1.0f)});
}

void EyeAnimator::Glance(float deltaTime) {
    _untilGlance -= deltaTime;
    if (_untilGlance < 0) {
        _untilGlance = _random.Range(0.6f, 2.5f);
        // A random point within a flat circle; the pupils do not move in depth.
        _glance = Vec3(_random.InsideUnitCircle() * glanceRange, 0);
    }
    const Vec3 wanted = _pupilsAtRest + _glance * _movementAmount;
    if (!pupils || pupils->LocalPosition() == wanted) return;
    pupils->SetLocalPosition(Math::MoveTowards(pupils->LocalPosition(), wanted, GlanceMetresPerSecond * deltaTime));
}
