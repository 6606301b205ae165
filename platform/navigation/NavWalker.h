/// An agent while it is switched on: its place on the mesh, its corridor, and how it steers along it.
#pragma once

#include "platform/navigation/NavWorld.h"

class dtPathCorridor;
class NavAgent;

class NavWalker {
public:
    /// Somebody as the others see him at the start of a frame.
    struct Neighbour {
        const NavWalker* walker = nullptr;
        Vec3 position;
        float radius = 0;
        int priority = 0;
        /// Zero for one who stands.
        Vec3 velocity{0};
        /// Only for a bystander, whom those who stand make way for: the radius of his body.
        float bodyRadius = 0;
    };

    explicit NavWalker(NavAgent& agent);
    NavWalker(const NavWalker&) = delete;
    ~NavWalker();

    /// Catches up with a written position and with the doors. False while there is no mesh under the agent.
    bool Sync();
    NavPath CalculatePath(Vec3 target);
    void Follow(const NavPath& path);
    void ResetPath();
    Neighbour AsNeighbour() const;
    void Step(float deltaTime, std::span<const Neighbour> crowd);

    float RemainingDistance() const;
    void LeaveLink();

    std::optional<Vec3> destination;
    NavPathStatus status = NavPathStatus::Complete;
    bool isStopped = false;
    Vec3 velocity{0};
    /// Set while it is on a link.
    std::optional<Vec3> linkEnd;

private:
    Vec3 Position() const;
    NavPlace Place() const;
    void PutAt(Vec3 point);
    void WritePosition();
    void FindCorners();
    bool IsWalking() const;
    float Courtesy(float deltaTime);
    Vec3 Sidestep(Vec3 heading, std::span<const Neighbour> crowd) const;
    Vec3 Push(std::span<const Neighbour> crowd) const;
    void Walk(float deltaTime, std::span<const Neighbour> crowd);
    void GiveWay(float deltaTime, std::span<const Neighbour> crowd);
    struct Aside {
        Vec3 target;
        /// As `_side`; 0 when it backs away.
        float side = 0;
    };
    /// Where to go out of the way of a bystander who walks into it, if he does.
    std::optional<Aside> PlaceAside(const Neighbour& bystander) const;
    /// How far it must move from `place` to stand clear of the others who stand, its half of each overlap.
    Vec3 Apart(std::span<const Neighbour> crowd, Vec3 place) const;
    /// Whether it can go straight there over the mesh.
    bool HasRoom(Vec3 to) const;
    void EnterLink();
    void CrossLink(float deltaTime);

    NavAgent& _agent;
    NavWorld& _world;
    std::unique_ptr<dtPathCorridor> _corridor;
    bool _isPlaced = false;
    int _version = -1;
    int _bakeCount = -1;
    /// Where the object was when the walker last looked. Any other position was written by the game.
    Vec3 _knownPosition{0};

    std::array<Vec3, NavWorld::MaxCorners> _corners;
    int _cornerCount = 0;
    /// The link that starts at the next corner, if any.
    NavPolygon _nextLink = 0;
    float _remaining = 0;
    float _secondsToShortcut = 0;

    /// Where it stood before it stepped aside, while it is aside.
    std::optional<Vec3> _home;
    /// While it is aside, +1 if it went to the right of the one who came and -1 to his left; else 0.
    float _side = 0;

    float _leastRemaining = 0;
    /// Rises while it gets no nearer, and falls while it does.
    float _impatience = 0;
};
