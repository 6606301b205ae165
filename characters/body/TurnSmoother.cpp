#include "characters/body/TurnSmoother.h"

namespace {

/// Further than this in a frame he has been put somewhere, in bed for instance, and the clip expects the new pose.
constexpr float JumpDistance = 0.25f;
constexpr float NoticeableLag = 0.5f;

} // namespace

void TurnSmoother::WhenEnabled() {
    _lastPosition = Node().Position();
    _lastYaw = Math::YawOf(Node().Parent()->Forward());
}

void TurnSmoother::AfterUpdates(float deltaTime) {
    const SceneObject& body = *Node().Parent();
    const float yaw = Math::YawOf(body.Forward());
    float lag = Math::DeltaAngle(yaw, _lastYaw + _lag) * std::exp(-sharpness * deltaTime);
    if (std::abs(lag) < NoticeableLag || glm::distance(body.Position(), _lastPosition) > JumpDistance) lag = 0;

    if (lag != _lag) Node().SetLocalEulerAngles({0, lag, 0});
    _lag = lag;
    _lastYaw = yaw;
    _lastPosition = body.Position();
}
