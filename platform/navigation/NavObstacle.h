/// Things that change the navigation mesh or the way it is walked.
#pragma once

#include "platform/scene/Component.h"

/// A box that cannot be crossed while the component is on: a doorway. It stands still and is there at the bake.
/// Give it the doorway's own size; the agents' radius is added.
class NavObstacle final : public Component {
public:
    Vec3 size;
    Vec3 center;

    explicit NavObstacle(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Joins two places that the mesh does not, both ways. It is there at the bake.
class NavLink final : public Component {
public:
    /// Local.
    Vec3 start;
    Vec3 end;

    explicit NavLink(Vec3 start = {}, Vec3 end = {}) : start(start), end(end) {}
};

/// Somebody who is no agent but whom agents walk round when there is room: the player. One who stands steps aside
/// when he walks into him, and back to his place once he has passed.
class NavBystander final : public Component {
public:
    /// Whom walkers go round.
    float radius = 0.45f;
    /// Of the body that bumps into those who stand.
    float bodyRadius = 0.3f;
    /// Level, in metres a second: the way he means to go, even while somebody stops him.
    Vec3 velocity{0};

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};
