/*
 * Passes orders and questions to a `NavWalker` that lives only while the agent is enabled.
 * `SetDestination` goes through `CalculatePath` and `SetPath` to the walker's `Follow`. Answers
 * that depend on the state of the mesh go through `Synced` first; with no walker, each question
 * has a fallback.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavWalker.h"

// Defined here, where `NavWalker` is a complete type: the `unique_ptr` could not delete it from
// the header.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::WhenEnabled() {
    _walker = std::make_unique<NavWalker>(*this);
    _walker->Sync();
}

void NavAgent::WhenDisabled() {
    // The path goes with the walker, and enabling makes a new one.
    _walker.reset();
}

NavWalker* NavAgent::Synced() const {
    if (_walker) _walker->Sync();
    return _walker.get();
}

NavPath NavAgent::CalculatePath(Vec3 target) const {
    return _walker ? _walker->CalculatePath(target) : NavPath{.target = target};
}

bool NavAgent::SetPath(const NavPath& path) {
    if (!Synced()) return false;
    _walker->Follow(path);
    return HasPath();
}

bool NavAgent::SetDestination(Vec3 target) {
    return SetPath(CalculatePath(target));
}

void NavAgent::ResetPath() {
    if (Synced()) _walker->ResetPath();
}

bool NavAgent::HasPath() const {
    // `Synced` must come first, as it may change the status read after it. A partial path counts
    // as one.
    return Synced() && _walker->destination && _walker->status != NavPathStatus::Invalid;
}

bool NavAgent::IsPathPending() const {
    return _walker && _walker->destination && !_walker->Sync();
}

NavPathStatus NavAgent::PathStatus() const {
    return Synced() ? _walker->status : NavPathStatus::Invalid;
}

Vec3 NavAgent::Destination() const {
    return _walker && _walker->destination ? *_walker->destination : Node().Position();
}

float NavAgent::RemainingDistance() const {
    return Synced() ? _walker->RemainingDistance() : std::numeric_limits<float>::infinity();
}

bool NavAgent::IsStopped() const {
    return _walker && _walker->isStopped;
}

void NavAgent::SetStopped(bool isStopped) {
    if (_walker) _walker->isStopped = isStopped;
}

Vec3 NavAgent::Velocity() const {
    return _walker ? _walker->velocity : Vec3(0);
}

void NavAgent::SetVelocity(Vec3 velocity) {
    if (_walker) _walker->velocity = Math::Flat(velocity);
}

bool NavAgent::IsOnOffMeshLink() const {
    return _walker && _walker->linkEnd;
}

Vec3 NavAgent::OffMeshLinkEnd() const {
    return IsOnOffMeshLink() ? *_walker->linkEnd : Node().Position();
}

void NavAgent::CompleteOffMeshLink() {
    if (_walker) _walker->LeaveLink();
}
