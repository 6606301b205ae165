/*
 * Builds the tweens that the runner plays. Most functions wrap a getter and a setter in a starter,
 * which runs once when the tween begins, reads the start value and returns the poser that writes
 * each later value. Blend interpolates plain values, Turn rotations, and Wobble a path of offsets
 * around the resting value. The closures hold scene objects by reference, which works because the
 * object is also the tween's owner and an ownerless tween is no longer played. Sequences and
 * delayed calls have no starter: they only measure time and run what hangs on it.
 */
#include "platform/tweens/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/scene/SceneObject.h"
#include "platform/tweens/TweenState.h"

namespace {

using Poser = TweenState::Poser;

TweenRunner& Runner() {
    return Engine::Get<TweenRunner>();
}

// The starter is stored after the state is listed, which is early enough because the runner first
// calls it in a later tween phase.
Tween Start(const Object* owner, float seconds, TweenState::Starter starter) {
    const auto state = Runner().Add(LifetimeOf(owner), seconds);
    state->starter = std::move(starter);
    return Tween(state);
}

template <class T, class Get, class Set>
Tween Blend(const Object* owner, Get get, Set set, T end, float seconds) {
    return Start(owner, seconds, [=](bool isRelative) -> Poser {
        const T from = get();
        const T to = isRelative ? from + end : end;
        // Progress is not clamped, so easings may overshoot and incremental loops go on: from 2 to
        // 5, progress 2.25 gives 8.75. At exactly 1 the end value itself is written, free of
        // rounding.
        return [=](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
}

// The accessors are passed as member pointers so that world and local rotation share this code.
// The end is worked out when the tween starts, from the rotation found then.
Tween Turn(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat),
           std::function<Quat(Quat from, bool isRelative)> end, float seconds) {
    return Start(&object, seconds, [=, &object](bool isRelative) -> Poser {
        const Quat from = (object.*get)();
        const Quat to = end(from, isRelative);
        // Slerp takes the shorter arc, so a turn of more than 180 degrees cannot be made this way;
        // LocalRotateBy does that.
        return [=, &object](float progress) { (object.*set)(glm::normalize(glm::slerp(from, to, progress))); };
    });
}

auto EndingAt(Quat end) {
    // Multiplied on the right, so a relative turn is about the object's own axes as they stand at
    // the start.
    return [end](Quat from, bool isRelative) { return isRelative ? from * end : end; };
}

// The direction is taken once, from where the object is when the tween starts; it does not follow
// an object that moves meanwhile. The second parameter is unnamed because a relative end has no
// meaning here.
Tween TurnTowards(SceneObject& object, Vec3 point, Vec3 axes, float seconds) {
    const auto end = [&object, point, axes](Quat from, bool) {
        const Vec3 direction = Math::Normalized((point - object.Position()) * axes);
        // A zero direction gives nothing to look at, so the object keeps its rotation.
        return direction == Vec3(0) ? from : Math::LookRotation(direction);
    };
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, end, seconds);
}

Tween AlongAxis(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), int axis,
                float end, float seconds) {
    const auto write = [=, &object](float value) {
        // The whole position is read again at each step and one component replaced, so tweens on
        // different axes of one object can run together without undoing each other.
        Vec3 position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
    };
    return Blend(
        &object, [=, &object] { return (object.*get)()[axis]; }, write, end, seconds);
}

/// Visits the offsets, which start and end at nothing, with each leg a little slower than the one before.
Tween Wobble(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> offsets,
             float seconds) {
    // The added zeros make the path leave from and return to the resting value. With 3 offsets
    // there are 5 points and 4 legs.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.push_back(Vec3(0));
    const auto starter = [=](bool) -> Poser {
        // The resting value is read when the tween starts, not when it is made.
        return [=, rest = get()](float progress) {
            const int legs = Count(offsets) - 1;
            // Leg n takes n shares of the time. With 4 legs there are 10 shares: at progress 0.5,
            // along is 5; legs 1 and 2 use up 3, which leaves 2 of the 3 shares of leg 3.
            float along = Math::Clamp01(progress) * legs * (legs + 1) / 2;
            int leg = 1;
            // Stops at the last leg even if rounding leaves a little too much, so the index stays
            // within the offsets.
            for (; leg < legs && along > leg; ++leg) along -= leg;
            set(rest + glm::mix(offsets[leg - 1], offsets[leg], Eased(Ease::OutQuad, along / leg)));
        };
    };
    // Linear over all, since each leg is already eased by itself.
    return Start(owner, seconds, starter).SetEase(Ease::Linear);
}

// A vibrato of 10 over 0.5 seconds gives 5 swings. At least 2 are needed, because the callers make
// one offset fewer than swings and a single swing would leave nothing to move to.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(vibrato * seconds));
}

auto Reader(SceneObject& object, Vec3 (SceneObject::*get)() const) {
    return [&object, get] { return (object.*get)(); };
}

auto Writer(SceneObject& object, void (SceneObject::*set)(Vec3)) {
    return [&object, set](Vec3 value) { (object.*set)(value); };
}

} // namespace

Tween Tweens::To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
    return Blend(owner, get, set, end, seconds);
}

// Blended as double, which holds each int exactly where float would not, and rounded to the
// nearest at each step: halfway from 0 to 3 is 1.5 and is set as 2.
Tween Tweens::ToInt(const Object* owner, std::function<int()> get, std::function<void(int)> set, int end,
                    float seconds) {
    return Blend<double>(
        owner, get, [set](double value) { set(static_cast<int>(std::lrint(value))); }, end, seconds);
}

Tween Tweens::ToVec2(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                     float seconds) {
    return Blend(owner, get, set, end, seconds);
}

Tween Tweens::ToVec3(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                     float seconds) {
    return Blend(owner, get, set, end, seconds);
}

// Colours are blended as vectors, component by component, and turned back for the setter.
Tween Tweens::ToColor(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                      float seconds) {
    return Blend(
        owner, [get] { return get().ToVector(); }, [set](Vec4 value) { set(Color::FromVector(value)); }, end.ToVector(),
        seconds);
}

// The getter returns the fixed start, so a relative end counts from it: start 2 and end 3 arrive
// at 5.
Tween Tweens::Value(const Object* owner, float start, float end, float seconds, std::function<void(float)> set) {
    return To(
        owner, [start] { return start; }, std::move(set), end, seconds);
}

Tween Tweens::PunchValue(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                         float seconds, Punch shape) {
    const int swings = SwingCount(shape.vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        const float side = i % 2 == 0 ? 1 : -Math::Clamp01(shape.elasticity);
        // The swings alternate and shrink evenly. With 10 swings and an elasticity of 0.5, the
        // offsets begin at 1, -0.45 and 0.8 times the punch.
        offsets.push_back(punch * side * (1 - static_cast<float>(i) / swings));
    }
    return Wobble(owner, std::move(get), std::move(set), std::move(offsets), seconds);
}

// The path is drawn here, when the tween is made, so each of its loops repeats the same jolts. The
// numbers come from the runner's own stream.
Tween Tweens::ShakeValue(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength,
                         float seconds, Shake shape) {
    RandomStream& random = Runner().random;
    const int swings = SwingCount(shape.vibrato, seconds);
    std::vector<Vec3> offsets;
    const bool isHarmonic = shape.randomnessMode == ShakeRandomnessMode::Harmonic;
    Vec3 direction = Math::Normalized(random.InsideUnitSphere());
    for (int i = 0; i + 1 < swings; ++i) {
        // Strength is applied per component, so a 0 keeps that axis still.
        offsets.push_back(direction * strength * (shape.fadeOut ? 1 - static_cast<float>(i) / swings : 1));
        const Vec3 axis = isHarmonic ? Math::Forward : random.InsideUnitSphere();
        // Each jolt turns back from the one before and strays by a random angle. Harmonic mode
        // allows only angles from 0 up about a fixed axis, so it strays to one side.
        direction =
            Math::AngleAxis(random.Range(isHarmonic ? 0 : -shape.randomness, shape.randomness), axis) * -direction;
    }
    return Wobble(owner, std::move(get), std::move(set), std::move(offsets), seconds);
}

Tween Tweens::Move(SceneObject& object, Vec3 end, float seconds) {
    return ToVec3(&object, Reader(object, &SceneObject::Position), Writer(object, &SceneObject::SetPosition), end,
                  seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 end, float seconds) {
    return ToVec3(&object, Reader(object, &SceneObject::LocalPosition), Writer(object, &SceneObject::SetLocalPosition),
                  end, seconds);
}

Tween Tweens::MoveAxis(SceneObject& object, int axis, float end, float seconds) {
    return AlongAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, end, seconds);
}

Tween Tweens::LocalMoveAxis(SceneObject& object, int axis, float end, float seconds) {
    return AlongAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, end, seconds);
}

Tween Tweens::Rotate(SceneObject& object, Quat end, float seconds) {
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, EndingAt(end), seconds);
}

Tween Tweens::LocalRotate(SceneObject& object, Quat end, float seconds) {
    return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, EndingAt(end), seconds);
}

// The angles are scaled before they become a rotation, so 720 degrees really makes two turns: at
// progress 0.25 the object has turned 180. It counts from the start rotation whether or not it is
// set relative.
Tween Tweens::LocalRotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    return Start(&object, seconds, [&object, degrees](bool) -> Poser {
        return [&object, degrees, from = object.LocalRotation()](float progress) {
            object.SetLocalRotation(glm::normalize(from * Math::Euler(degrees * progress)));
        };
    });
}

Tween Tweens::LookAt(SceneObject& object, Vec3 point, float seconds) {
    return TurnTowards(object, point, {1, 1, 1}, seconds);
}

Tween Tweens::LookAtLevel(SceneObject& object, Vec3 point, float seconds) {
    // Without the height difference the direction is horizontal, so the object ends level even if
    // it was tilted.
    return TurnTowards(object, point, {1, 0, 1}, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 end, float seconds) {
    return ToVec3(&object, Reader(object, &SceneObject::LocalScale), Writer(object, &SceneObject::SetLocalScale), end,
                  seconds);
}

Tween Tweens::Scale(SceneObject& object, float end, float seconds) {
    return Scale(object, Vec3(end), seconds);
}

Tween Tweens::PunchPosition(SceneObject& object, Vec3 punch, float seconds, Punch shape) {
    return PunchValue(&object, Reader(object, &SceneObject::LocalPosition),
                      Writer(object, &SceneObject::SetLocalPosition), punch, seconds, shape);
}

// Works on Euler angles, so each component of the punch is added to the resting angle of that
// axis.
Tween Tweens::PunchRotation(SceneObject& object, Vec3 degrees, float seconds, Punch shape) {
    return PunchValue(&object, Reader(object, &SceneObject::LocalEulerAngles),
                      Writer(object, &SceneObject::SetLocalEulerAngles), degrees, seconds, shape);
}

Tween Tweens::PunchScale(SceneObject& object, Vec3 punch, float seconds, Punch shape) {
    return PunchValue(&object, Reader(object, &SceneObject::LocalScale), Writer(object, &SceneObject::SetLocalScale),
                      punch, seconds, shape);
}

Tween Tweens::ShakePosition(SceneObject& object, Vec3 strength, float seconds, Shake shape) {
    return ShakeValue(&object, Reader(object, &SceneObject::LocalPosition),
                      Writer(object, &SceneObject::SetLocalPosition), strength, seconds, shape);
}

Tween Tweens::ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, Shake shape) {
    return ShakeValue(&object, Reader(object, &SceneObject::LocalEulerAngles),
                      Writer(object, &SceneObject::SetLocalEulerAngles), degrees, seconds, shape);
}

// It starts with no length and grows as entries are inserted. One still empty at the next tween
// phase ends there. The default easing would warp the time of the tweens inside, hence linear.
Sequence Tweens::NewSequence(const Object* owner) {
    const Sequence sequence(Runner().Add(LifetimeOf(owner), 0));
    sequence.SetEase(Ease::Linear);
    return sequence;
}

Tween Tweens::DelayedCall(float seconds, Callback<> callback) {
    // Bound to the end of a loop, not to completion, so that SetLoops turns it into a repeating
    // call.
    return Tween(Runner().Add(callback.OwnerLifetime(), seconds)).OnStepComplete(callback);
}

void Tweens::KillAll(const Object* owner) {
    // Active returns a copy, so onKill callbacks may start tweens without disturbing this walk;
    // those are not killed. Nested tweens are left to their sequence.
    for (const auto& tween : Runner().Active()) {
        if (tween->owner == LifetimeOf(owner)) tween->Kill();
    }
}

// Endless tweens play on, since Complete ignores them.
void Tweens::CompleteAll(const Object* owner) {
    for (const auto& tween : Runner().Active()) {
        if (tween->owner == LifetimeOf(owner)) tween->Complete();
    }
}

// Counts paused and delayed tweens too, and a sequence as one.
int Tweens::ActiveCount() {
    return Count(Runner().Active());
}
