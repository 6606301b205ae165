/// Starts tweens. Those that move a scene object are owned by it; the others name their owner.
#pragma once

#include <functional>

#include "platform/math/Color.h"
#include "platform/tweens/Tween.h"

class SceneObject;

struct Punch {
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings back past the start, 0..1.
    float elasticity = 1;
};

/// Whether a jolt strays to either side, or always to the same one, which makes the shake circle.
enum class ShakeRandomnessMode { Full, Harmonic };

struct Shake {
    int vibrato = 10;
    /// Degrees by which each jolt may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
    ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full;
};

namespace Tweens {

// The getter and setter are never called once `owner` is gone, so they may capture it.
Tween To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween ToInt(const Object* owner, std::function<int()> get, std::function<void(int)> set, int end, float seconds);
Tween ToVec2(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds);
Tween ToVec3(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds);
Tween ToColor(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float seconds);
/// From a given value, for when there is nothing to read.
Tween Value(const Object* owner, float start, float end, float seconds, std::function<void(float)> set);
Tween PunchValue(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                 float seconds, Punch shape = {});
Tween ShakeValue(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength,
                 float seconds, Shake shape = {});

Tween Move(SceneObject& object, Vec3 end, float seconds);
Tween LocalMove(SceneObject& object, Vec3 end, float seconds);
/// `axis` is 0 for x, 1 for y and 2 for z.
Tween MoveAxis(SceneObject& object, int axis, float end, float seconds);
Tween LocalMoveAxis(SceneObject& object, int axis, float end, float seconds);
/// By the shortest way.
Tween Rotate(SceneObject& object, Quat end, float seconds);
Tween LocalRotate(SceneObject& object, Quat end, float seconds);
/// Turns about the object's own axes by these angles, which may exceed a full turn.
Tween LocalRotateBy(SceneObject& object, Vec3 degrees, float seconds);
Tween LookAt(SceneObject& object, Vec3 point, float seconds);
/// Turns about the vertical only.
Tween LookAtLevel(SceneObject& object, Vec3 point, float seconds);
Tween Scale(SceneObject& object, Vec3 end, float seconds);
Tween Scale(SceneObject& object, float end, float seconds);

// These act on the local pose and end where they began.
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, Punch shape = {});
Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, Punch shape = {});
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, Punch shape = {});
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, Shake shape = {});
Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, Shake shape = {});

Sequence NewSequence(const Object* owner);
/// In game time; add `InRealTime()` to ignore the time scale. It ends with the callback's owner.
Tween DelayedCall(float seconds, Callback<> callback);

void KillAll(const Object* owner);
void CompleteAll(const Object* owner);
int ActiveCount();

} // namespace Tweens
