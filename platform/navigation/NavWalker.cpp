/*
 * Moves one agent over the mesh. A Detour corridor holds its position and path, and off links the
 * scene node is written from it by WritePosition, which also lets Sync tell the walker's own moves
 * from the game's. The world first calls Sync, which settles where the agent is and whether its
 * path still holds, then Step, which walks, crosses a link or makes way. Follow loads a path, and
 * FindCorners derives the next corners and the distance left, which tell a walker from one who
 * stands.
 */
#include "platform/navigation/NavWalker.h"

#include <limits>

#include <recastnavigation/DetourPathCorridor.h>

#include "platform/core/Lists.h"
#include "platform/navigation/NavAgent.h"

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Arrived = 0.01f;
/// Within this distance of its goal an agent walks straight at it, through anybody.
constexpr float FinalApproach = 0.45f;
constexpr float LookAhead = 1.8f;
/// The share of an overlap that is undone in a second.
constexpr float PushRate = 8;
constexpr float ShortcutInterval = 0.4f;
constexpr float ShortcutRange = 20;
constexpr float LinkReach = 0.15f;

// One who stands steps aside for a bystander who walks into him, to this much room between their bodies, and back
// to his place once the bystander is this much clear of it.
constexpr float GiveWayRoom = 0.05f;
constexpr float PassedRoom = 0.3f;
/// How far short of touching him a bystander who comes makes him move.
constexpr float GiveWayReach = 0.3f;
constexpr float GiveWaySpeed = 1.6f;
/// Slower than this a bystander only stands about.
constexpr float LeastPushingSpeed = 0.2f;
/// Overlaps smaller than this between two who stand are let be.
constexpr float BodyTolerance = 0.02f;

// Seconds without progress after which avoidance starts to fade, and is gone.
constexpr float Patience = 0.4f;
constexpr float EndOfPatience = 1;

} // namespace

NavWalker::NavWalker(NavAgent& agent) : _agent(agent), _world(NavWorld::Get()) {
    _corridor = std::make_unique<dtPathCorridor>();
    _corridor->init(NavWorld::MaxPathPolygons);
    _world.walkers.push_back(this);
}

NavWalker::~NavWalker() {
    RemoveFirst(_world.walkers, this);
}

Vec3 NavWalker::Position() const {
    const float* position = _corridor->getPos();
    return {position[0], position[1], position[2]};
}

// The position is read back from the node, so that the next Sync compares exactly what the node
// reports and sees no move.
void NavWalker::WritePosition() {
    _agent.Node().SetPosition(Position() + Math::Up * _agent.baseOffset);
    _knownPosition = _agent.Node().Position();
}

NavPlace NavWalker::Place() const {
    return {_corridor->getFirstPoly(), Position()};
}

// Remembers the point even when no place is in reach, so Sync does not search again until the
// object moves or the world's version changes. On success the node is drawn onto the mesh.
void NavWalker::PutAt(Vec3 point) {
    const std::optional<NavPlace> place = _world.Snap(point, NavMesh::SnapDistance);
    _isPlaced = place.has_value();
    _knownPosition = point;
    _home.reset();
    if (!place) return;
    _corridor->reset(place->polygon, &place->position.x);
    WritePosition();
}

bool NavWalker::Sync() {
    // The stored counts start at -1 and the world's at 0, so the first Sync sees a new mesh.
    // Polygon references do not outlast a bake, so a crossing is given up and the agent is snapped
    // afresh.
    const bool isNewMesh = std::exchange(_bakeCount, _world.BakeCount()) != _world.BakeCount();
    if (isNewMesh) linkEnd.reset();
    // CrossLink moves the node without updating the known position, which would pass for a move by
    // the game. A door that shuts meanwhile is noticed after the landing.
    if (linkEnd) return true;
    const bool haveDoorsMoved = std::exchange(_version, _world.Version()) != _world.Version();
    const Vec3 position = _agent.Node().Position();
    const bool wasMoved = glm::distance(position, _knownPosition) > 1e-3f;
    if (!wasMoved && !haveDoorsMoved) return _isPlaced;

    // A door that closes on the agent puts it out on the nearer side.
    if (wasMoved || isNewMesh || !_isPlaced || !_world.Query()->isValidPolyRef(Place().polygon, _world.Filter())) {
        PutAt(position);
    } else if (status == NavPathStatus::Complete &&
               _corridor->isValid(NavWorld::MaxPathPolygons, _world.Query(), _world.Filter())) {
        // The corridor still holds. An idle agent ends here too, since ResetPath leaves Complete
        // behind. A partial or invalid path is searched again, as an opened door may help it.
        return true;
    }
    if (_isPlaced && destination) Follow(_world.FindPath(Place(), *destination));
    return _isPlaced;
}

NavPath NavWalker::CalculatePath(Vec3 target) {
    return Sync() ? _world.FindPath(Place(), target) : NavPath{.target = target};
}

// Takes over a path only if it starts on the agent's polygon and the filter passes all its
// polygons; otherwise it searches anew for the same target. An unusable path still leaves its
// target and status, so Sync can try again later.
void NavWalker::Follow(const NavPath& path) {
    const bool isUsable = _isPlaced && path.status != NavPathStatus::Invalid;
    const auto isOpen = [&](dtPolyRef polygon) { return _world.Query()->isValidPolyRef(polygon, _world.Filter()); };
    if (isUsable && (path.polygons.front() != Place().polygon || !std::ranges::all_of(path.polygons, isOpen))) {
        // It was calculated from another place, or before a door closed.
        return Follow(_world.FindPath(Place(), path.target));
    }
    // Both are read before ResetPath clears them. With a best of 4, 5 left before and 7 left on
    // the new path, the best becomes 6: the agent is still 1 behind its best.
    const float remainingBefore = _remaining;
    const bool wasWalking = IsWalking();
    ResetPath();
    destination = path.target;
    status = path.status;
    if (!isUsable) return;
    _corridor->setCorridor(&path.corners.back().x, path.polygons.data(), Count(path.polygons));
    FindCorners();
    // One who follows a moving target gets a new path in every frame, and must still run out of patience.
    _leastRemaining = wasWalking ? _leastRemaining + _remaining - remainingBefore : _remaining;
    if (!wasWalking) _impatience = _secondsToShortcut = 0;
}

void NavWalker::ResetPath() {
    destination.reset();
    status = NavPathStatus::Complete;
    _cornerCount = 0;
    _remaining = 0;
    const NavPlace place = Place();
    if (_isPlaced) _corridor->reset(place.polygon, &place.position.x);
}

void NavWalker::FindCorners() {
    std::array<unsigned char, NavWorld::MaxCorners> flags;
    std::array<dtPolyRef, NavWorld::MaxCorners> polygons;
    // Detour drops corners that are as good as reached, so the first one left is the one to head
    // for. The start of a link is kept even then, so it can still be entered.
    _cornerCount = _corridor->findCorners(&_corners[0].x, flags.data(), polygons.data(), NavWorld::MaxCorners,
                                          _world.Query(), _world.Filter());
    _nextLink = _cornerCount > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? polygons[0] : 0;
    _remaining = 0;
    Vec3 from = Position();
    for (Vec3 corner : std::span(_corners).first(_cornerCount)) {
        _remaining += glm::length(Math::Flat(corner - std::exchange(from, corner)));
    }
    // The corners stop at a link.
    const float* end = _corridor->getTarget();
    // Zero when the last corner is the target. Beyond a link it is a straight line, so the true
    // way may be longer.
    _remaining += glm::length(Vec2(end[0] - from.x, end[2] - from.z));
}

// A partial path does not reach its target, so it counts as endlessly far. On a link _remaining
// starts at the far end, so the rest of the crossing is added.
float NavWalker::RemainingDistance() const {
    if (!destination) return 0;
    if (!_isPlaced || status != NavPathStatus::Complete) return Infinity;
    return _remaining + (linkEnd ? glm::length(Math::Flat(*linkEnd - _agent.Node().Position())) : 0);
}

bool NavWalker::IsWalking() const {
    return _isPlaced && !isStopped && _cornerCount > 0 && _remaining > Arrived;
}

// Push and Apart know one who stands by a velocity of exactly zero. An agent on a link is shown at
// its far end, where the corridor already is.
NavWalker::Neighbour NavWalker::AsNeighbour() const {
    return {this, Position(), _agent.radius, _agent.avoidancePriority, IsWalking() ? velocity : Vec3(0)};
}

float NavWalker::Courtesy(float deltaTime) {
    const float expected = 0.25f * _agent.speed * deltaTime;
    const bool hasProgressed = _remaining < _leastRemaining - expected;
    _leastRemaining = std::min(_leastRemaining, _remaining);
    _impatience = std::clamp(_impatience + (hasProgressed ? -deltaTime : deltaTime), 0.0f, EndOfPatience + Patience);
    return std::min(Math::InverseLerp(EndOfPatience, Patience, _impatience),
                    Math::InverseLerp(FinalApproach, FinalApproach + 0.6f, _remaining));
}

// Bends the unit heading round those in front and shortens it to brake. Anybody farther off than
// the goal is ignored.
Vec3 NavWalker::Sidestep(Vec3 heading, std::span<const Neighbour> crowd) const {
    const Vec3 right{heading.z, 0, -heading.x};
    const Vec3 position = Position();
    float aside = 0;
    float braking = 0;
    for (const Neighbour& other : crowd) {
        const Vec3 offset = other.position - position;
        const float ahead = glm::dot(offset, heading);
        if (other.walker == this || ahead <= 0 || ahead > std::min(LookAhead, _remaining)) continue;
        const float beside = glm::dot(offset, right);
        // Two radii of 0.4 make a room of 0.9. Somebody 1.35 ahead and 0.675 to the side scores a
        // half on each count, so the urgency is 0.25.
        const float room = _agent.radius + other.radius + 0.1f;
        if (std::abs(beside) > room) continue;
        const float urgency =
            Math::InverseLerp(LookAhead, room, ahead) * Math::InverseLerp(room, room / 2, std::abs(beside));
        if (glm::dot(other.velocity, heading) > _agent.speed / 4) {
            // He is going the same way: fall in behind him.
            braking = std::max(braking, urgency * Math::InverseLerp(1.3f * room, 0.7f * room, ahead));
        } else {
            // Two who meet head on both keep to the right.
            aside += beside > 0.05f ? -urgency : urgency;
        }
    }
    // The cap of 1.2 limits the turn to about 50 degrees, however many are in the way. Full
    // braking leaves 0.4 of the speed.
    return Math::Normalized(heading + right * std::clamp(aside, -1.2f, 1.2f)) * (1 - 0.6f * braking);
}

// Adds up the ways out of the overlaps. The walker makes all the room for one who stands or has a
// lower priority number, and half for an equal: radii of 0.5 at a distance of 0.8 give 0.1 each.
Vec3 NavWalker::Push(std::span<const Neighbour> crowd) const {
    const Vec3 position = Position();
    Vec3 push{0};
    for (const Neighbour& other : crowd) {
        const Vec3 away = Math::Flat(position - other.position);
        const float room = _agent.radius + other.radius;
        if (other.walker == this || glm::dot(away, away) >= room * room) continue;
        const bool otherStands = other.velocity == Vec3(0);
        const float share = otherStands || other.priority < _agent.avoidancePriority ? 1
                            : other.priority == _agent.avoidancePriority             ? 0.5f
                                                                                     : 0;
        push += Math::Normalized(away) * (room - glm::length(away)) * share;
    }
    return push;
}

void NavWalker::Step(float deltaTime, std::span<const Neighbour> crowd) {
    if (linkEnd) return CrossLink(deltaTime);
    if (!IsWalking()) {
        velocity = Vec3(0);
        return GiveWay(deltaTime, crowd);
    }
    // It walks on from wherever it stepped aside to.
    _home.reset();
    if (_nextLink && glm::length(Math::Flat(_corners[0] - Position())) < LinkReach) return EnterLink();
    Walk(deltaTime, crowd);
    if (_agent.updateRotation && velocity != Vec3(0)) {
        SceneObject& node = _agent.Node();
        node.SetRotation(
            Math::RotateTowards(node.Rotation(), Math::LookRotation(velocity), _agent.angularSpeed * deltaTime));
    }
}

void NavWalker::Walk(float deltaTime, std::span<const Neighbour> crowd) {
    const Vec3 toCorner = Math::Flat(_corners[0] - Position());
    const Vec3 heading = Math::Normalized(toCorner);
    const float courtesy = Courtesy(deltaTime);
    const float gain = _agent.acceleration * deltaTime;
    Vec3 motion;
    if (courtesy > 0) {
        const Vec3 wish = glm::mix(heading, Sidestep(heading, crowd), courtesy) * _agent.speed;
        velocity = Math::MoveTowards(velocity, wish, gain);
        // A frame of 1/60 second undoes about 0.13 of an overlap. The cap keeps frames longer than
        // 0.125 seconds from undoing more than there is.
        motion = velocity * deltaTime + Push(crowd) * (courtesy * std::min(PushRate * deltaTime, 1.0f));
    } else {
        // With no swerve and no overshoot every frame brings it nearer.
        velocity = heading * Math::MoveTowards(glm::length(velocity), _agent.speed, gain);
        motion = heading * std::min(glm::length(velocity) * deltaTime, glm::length(toCorner));
    }

    const Vec3 wanted = Position() + motion;
    // Detour slides the move along the mesh, so a push cannot carry the agent over its edge. The
    // corners are then found from the place really reached.
    _corridor->movePosition(&wanted.x, _world.Query(), _world.Filter());
    _secondsToShortcut -= deltaTime;
    if (_secondsToShortcut <= 0 && _cornerCount > 1 && !_nextLink) {
        _secondsToShortcut = ShortcutInterval;
        _corridor->optimizePathVisibility(&_corners[1].x, ShortcutRange, _world.Query(), _world.Filter());
    }
    FindCorners();
    WritePosition();
}

// Detour gives a fraction up to 1 where the ray meets a wall and a huge number when it arrives.
// Shut doorways stop it too, through the filter.
bool NavWalker::HasRoom(Vec3 to) const {
    float hit = 0;
    Vec3 normal;
    NavPolygon polygons[16];
    int count = 0;
    const Vec3 from = Position();
    const dtStatus status = _world.Query()->raycast(_corridor->getFirstPoly(), &from.x, &to.x, _world.Filter(), &hit,
                                                    &normal.x, polygons, &count, 16);
    return dtStatusSucceed(status) && hit > 1;
}

// Measures how far the agent is ahead of the bystander along his way, and how far to his right.
// Radii of 0.4 and 0.3 make a room of 0.75, so he matters up to 1.05 ahead. An agent 0.2 to his
// right goes 0.55 further right, or 0.95 left if the right is blocked.
std::optional<NavWalker::Aside> NavWalker::PlaceAside(const Neighbour& bystander) const {
    const float speed = glm::length(Math::Flat(bystander.velocity));
    if (speed < LeastPushingSpeed) return std::nullopt;
    const Vec3 position = Position();
    const Vec3 way = Math::Flat(bystander.velocity) / speed;
    const Vec3 offset = Math::Flat(position - bystander.position);
    const float room = _agent.radius + bystander.bodyRadius + GiveWayRoom;
    const float ahead = glm::dot(offset, way);
    const Vec3 right{way.z, 0, -way.x};
    const float beside = glm::dot(offset, right);
    if (ahead <= 0 || ahead > room + GiveWayReach || std::abs(beside) >= room) return std::nullopt;
    // Once aside it keeps to that side, and otherwise to the side of his path that it stands on.
    const float side = _side != 0 ? _side : std::abs(beside) > 0.02f ? glm::sign(beside) : 1.0f;
    for (float trial : {side, -side}) {
        const Vec3 target = position + right * (trial * room - beside);
        if (HasRoom(target)) return Aside{target, trial};
    }
    // Hemmed in on both sides, it backs away before him.
    return Aside{position + way * (room + GiveWayReach - ahead), 0};
}

// Both of a pair see the same overlap in the crowd and each undoes half. The tolerance lets them
// come to rest, since GiveWay slows down as the overlap shrinks.
Vec3 NavWalker::Apart(std::span<const Neighbour> crowd, Vec3 place) const {
    Vec3 apart{0};
    for (const Neighbour& other : crowd) {
        if (!other.walker || other.walker == this || other.velocity != Vec3(0)) continue;
        const Vec3 away = Math::Flat(place - other.position);
        const float room = _agent.radius + other.radius, distance = glm::length(away);
        if (distance >= room - BodyTolerance) continue;
        // Of two on one spot, the one who came first goes east.
        const bool isFirst = std::ranges::find(_world.walkers, this) < std::ranges::find(_world.walkers, other.walker);
        const Vec3 way = distance > 1e-3f ? away / distance : Vec3(isFirst ? 1 : -1, 0, 0);
        apart += way * ((room - distance) / 2);
    }
    return apart;
}

// Picks one goal, in this order: out of a bystander's way, apart from others who stand, back home.
// Home is set at the first step away and kept through later ones, so several sidesteps still lead
// back to it.
void NavWalker::GiveWay(float deltaTime, std::span<const Neighbour> crowd) {
    if (!_isPlaced) return;
    const Vec3 position = Position();
    const Vec3 home = _home.value_or(position);
    std::optional<Aside> aside;
    bool isHomeTaken = false;
    for (const Neighbour& other : crowd) {
        if (other.walker || other.bodyRadius <= 0) continue;
        const float room = _agent.radius + other.bodyRadius + GiveWayRoom;
        // The room already holds 0.05, so home is free only once the bodies would be 0.35 apart.
        if (glm::length(Math::Flat(home - other.position)) < room + PassedRoom) isHomeTaken = true;
        if (!aside) aside = PlaceAside(other);
    }
    // Those who stand keep a body's width apart, each making half the room.
    const Vec3 apart = aside ? Vec3(0) : Apart(crowd, position);
    const bool isApart = apart == Vec3(0);
    // Without this test two who had just moved apart would go back to their old spots, overlap and
    // part again.
    if (_home && isApart && Apart(crowd, *_home) != Vec3(0)) isHomeTaken = true;
    if (!aside && isApart && (!_home || isHomeTaken)) return;

    if (!_home) _home = position;
    if (aside && aside->side != 0) _side = aside->side;
    const Vec3 target = aside ? aside->target : !isApart ? position + apart : *_home;
    const float speed = aside || isApart ? GiveWaySpeed : glm::length(apart) * PushRate;
    const Vec3 wanted = Math::MoveTowards(position, {target.x, position.y, target.z}, speed * deltaTime);
    _corridor->movePosition(&wanted.x, _world.Query(), _world.Filter());
    WritePosition();
    if (!aside && isApart && glm::length(Math::Flat(Position() - *_home)) < Arrived) {
        _home.reset();
        _side = 0;
    }
}

void NavWalker::EnterLink() {
    dtPolyRef polygons[2];
    Vec3 start, end;
    // On failure nothing is entered and a later Step tries again. On success the corridor is at
    // the far end at once, and the node is left for CrossLink to bring over.
    if (!_corridor->moveOverOffmeshConnection(_nextLink, polygons, &start.x, &end.x, _world.Query())) return;
    linkEnd = end;
    FindCorners();
}

void NavWalker::CrossLink(float deltaTime) {
    if (!_agent.autoTraverseOffMeshLink || isStopped) return;
    SceneObject& node = _agent.Node();
    const Vec3 end = *linkEnd + Math::Up * _agent.baseOffset;
    velocity = Math::Normalized(end - node.Position()) * _agent.speed;
    node.SetPosition(Math::MoveTowards(node.Position(), end, _agent.speed * deltaTime));
    if (glm::distance(node.Position(), end) < Arrived) LeaveLink();
}

// Puts the node at the far end, however far it had got, and records that position so that Sync
// sees no jump.
void NavWalker::LeaveLink() {
    if (!linkEnd) return;
    linkEnd.reset();
    WritePosition();
}
