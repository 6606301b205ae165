/*
 * Drives an agent by clicks, pushes a body and turns an object. The agent keeps last frame's link
 * state, and a change from off to on starts a routine that carries it over, frame by frame. The
 * other two act on their own object and need no setup call.
 */
#include "foundation/scenetools/MotionTools.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"

void TestAgent::WhenStarted() {
    _camera = Camera::Main();
    _navMeshAgent = Node().Get<NavAgent>();
}

void TestAgent::EachFrame(float) {
    if (Input::WasPressed(Key::MouseLeft)) {
        // A click that hits nothing leaves the destination as it was.
        if (const auto hit = Physics::Raycast(_camera->ScreenPointToRay(Input::MousePosition())))
            _navMeshAgent->SetDestination(hit->point);
    }
    // Only the frame of arrival on a link starts the routine; otherwise each frame on it would
    // start another.
    const bool wasOnLink = std::exchange(_prevIsOnOffMeshLink, _navMeshAgent->IsOnOffMeshLink());
    if (_prevIsOnOffMeshLink && !wasOnLink) CrossLink();
}

Routine TestAgent::CrossLink() {
    const Vec3 end = _navMeshAgent->OffMeshLinkEnd() + Math::Up * _navMeshAgent->baseOffset;
    while (glm::distance(Node().Position(), end) >= 1e-5f) {
        Node().SetPosition(Math::MoveTowards(Node().Position(), end, _navMeshAgent->speed * Time::Delta()));
        co_await NextFrame();
    }
    _navMeshAgent->CompleteOffMeshLink();
}

void Common::ForceSimulation::RandomForce() {
    // Each axis is drawn by itself, so the force can lie anywhere in the box between the two
    // vectors.
    const Vec3 force{Random::Range(force1.x, force2.x), Random::Range(force1.y, force2.y),
                     Random::Range(force1.z, force2.z)};
    Push(force);
    Log::Information("({:.2f}, {:.2f}, {:.2f})", force.x, force.y, force.z);
}

void Common::ForceSimulation::Push(Vec3 force) {
    Node().Get<Rigidbody>().AddForce(force, forceMode);
}

void Common::Rotatable::EachFrame(float deltaTime) {
    if (!_isRotating) return;
    Node().SetLocalRotation(Node().LocalRotation() * Math::AngleAxis(360 / duration * deltaTime, Math::Up));
}
