/// Walks its object over the navigation mesh, round other agents, and always gets there.
#pragma once

#include "platform/navigation/NavPath.h"
#include "platform/scene/Component.h"

class NavWalker;

/// A disabled agent leaves its object alone and ignores every order. Enabling it snaps it to the mesh, and so does
/// writing its object's position. An agent with no path is never pushed from its place, but one who stands steps aside
/// for a `NavBystander` who walks into him, and back once he has passed.
class NavAgent final : public Component {
public:
    float speed = 2;
    float acceleration = 12;
    float radius = 0.3f;
    /// The height of the object above the mesh.
    float baseOffset = 0;
    /// 0 to 99: the higher number gives way.
    int avoidancePriority = 50;
    /// Whether the agent turns its object the way it walks.
    bool updateRotation = true;
    /// Degrees a second.
    float angularSpeed = 540;
    /// When false it waits at the start of a link for `CompleteOffMeshLink`.
    bool autoTraverseOffMeshLink = true;

    NavAgent();
    ~NavAgent() override;

    /// From where the agent stands. It changes nothing.
    NavPath CalculatePath(Vec3 target) const;
    /// False, and no path, for an invalid one.
    bool SetPath(const NavPath& path);
    /// Calculates the path and takes it, even a partial one.
    bool SetDestination(Vec3 target);
    void ResetPath();

    bool HasPath() const;
    /// Only while the agent has a destination and no mesh to stand on yet: otherwise paths are found at once.
    bool IsPathPending() const;
    /// Kept up to date as doors close and open. `Complete` with no path, and `Invalid` while the agent is off.
    NavPathStatus PathStatus() const;
    Vec3 Destination() const;
    /// Along the path; below 0.1 is arrival. It is 0 with no path, and infinite while the path is pending, partial or
    /// invalid, so that a closed door is never taken for the goal.
    float RemainingDistance() const;

    /// A stopped agent keeps its path.
    bool IsStopped() const;
    void SetStopped(bool isStopped);
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    bool IsOnOffMeshLink() const;
    Vec3 OffMeshLinkEnd() const;
    void CompleteOffMeshLink();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// The walker, brought up to date; null while the agent is off.
    NavWalker* Synced() const;

    std::unique_ptr<NavWalker> _walker;
};
