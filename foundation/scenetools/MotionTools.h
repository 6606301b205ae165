/// Components for trying out navigation, forces and rotation in a development scene.
#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

class Camera;
class NavAgent;

/// Sends the agent on its object to wherever is clicked, and carries it straight across links.
class TestAgent final : public Component {
private:
    void WhenStarted() override;
    void EachFrame(float deltaTime) override;
    Routine CrossLink();

    Ref<Camera> _camera;
    Ref<NavAgent> _navMeshAgent;
    bool _prevIsOnOffMeshLink = false;
};

namespace Common {

/// Pushes the body on its object.
class ForceSimulation final : public Component {
public:
    Vec3 force1{0};
    Vec3 force2{0};
    ForceMode forceMode = ForceMode::Force;

    void Force1() { Push(force1); }
    void Force2() { Push(force2); }
    /// Somewhere between the two.
    void RandomForce();

private:
    void Push(Vec3 force);
};

class Rotatable final : public Component {
public:
    /// Seconds for a whole turn.
    float duration = 1.5f;

    void StartRotation() { _isRotating = true; }
    void StopRotation() { _isRotating = false; }
    void ResetRotation() { Node().SetEulerAngles(Vec3(0)); }

private:
    void EachFrame(float deltaTime) override;

    bool _isRotating = true;
};

} // namespace Common
