/*
 * Stateless helpers over a NavAgent and its node, with one tolerance for both arrival tests.
 */
#include "characters/states/Walking.h"

#include "platform/navigation/NavAgent.h"

namespace Walking {

constexpr float ArrivalDistance = 0.1f;

bool IsAt(const NavAgent& agent, Vec3 position) {
    return glm::distance(agent.Node().Position(), position) < ArrivalDistance;
}

bool HasArrived(const NavAgent& agent) {
    // While a path is still being computed, the remaining distance does not yet describe it.
    return !agent.IsPathPending() && agent.RemainingDistance() < ArrivalDistance;
}

void FaceVelocity(NavAgent& agent, float minSpeed) {
    const Vec3 velocity = Math::Flat(agent.Velocity());
    // A velocity near zero gives no usable direction, so he keeps his rotation.
    if (glm::length(velocity) > minSpeed) agent.Node().SetRotation(Math::LookRotation(velocity));
}

void Face(SceneObject& body, Vec3 point) {
    // Taking the body's own height keeps it from tilting.
    body.LookAt({point.x, body.Position().y, point.z});
}

void Halt(NavAgent& agent) {
    agent.SetStopped(true);
    agent.SetVelocity({});
    agent.ResetPath();
}

} // namespace Walking
