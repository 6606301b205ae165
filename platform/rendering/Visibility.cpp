/*
 * Finds which rectangle of the screen each zone shows through, then tests boxes against the
 * frustums of those rectangles. The constructor starts with the whole screen in the eye's zone,
 * and Enter passes it on through the portals, cut down at each one. Rectangles run from -1 to 1
 * across the screen. They must all be final before frustums are made from them.
 */
#include "platform/rendering/Visibility.h"

#include <glm/gtc/matrix_access.hpp>

#include "platform/rendering/OcclusionPortal.h"
#include "platform/rendering/Roster.h"

namespace {

/// Keeps a wall that only touches the neighbouring zone out of it.
constexpr float Inset = 0.04f;
/// How far to either side of a portal its zones are looked for, and within which the eye stands in it.
constexpr float PortalReach = 0.4f;

} // namespace

void Visibility::Opening::Include(const Opening& other) {
    // An empty rectangle has its ends crossed and would still stretch this one: adding 0.5 to 0.2
    // to -1 to -0.8 would give -1 to 0.2.
    if (other.IsEmpty()) return;
    *this = IsEmpty() ? other : Opening{glm::min(min, other.min), glm::max(max, other.max)};
}

bool Visibility::Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // Tests the corner furthest along the plane's normal. Only the sign counts, so planes need
        // no unit length.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

Visibility::Visibility(const Mat4& viewProjection, Vec3 eye) : _viewProjection(viewProjection) {
    const Opening wholeScreen{Vec2(-1), Vec2(1)};
    for (const RenderZone* zone : Roster<RenderZone>::Running()) _zones.push_back({zone->bounds, zone->isOpenAir});
    const int home = ZoneAt(eye);
    if (home < 0) {
        // With no zones left, Sees goes straight to the outdoor test, which here covers the whole
        // screen.
        _zones.clear();
        _outdoors = FrustumOf(wholeScreen);
        return;
    }

    Enter(home, wholeScreen, FindPassages(eye));
    Opening sky;
    for (Zone& zone : _zones) {
        zone.frustum = FrustumOf(zone.opening);
        if (zone.isOpenAir) sky.Include(zone.opening);
    }
    _seesSky = !sky.IsEmpty();
    _outdoors = FrustumOf(sky);
}

bool Visibility::Sees(const Bounds& bounds) const {
    // Only the choice of zones uses the shrunken box. A wall 0.2 thick counts as 0.12, and one
    // thinner than 0.08 as flat instead of inside out.
    const Bounds core = Bounds::Around(bounds.Center(), glm::max(bounds.Size() - 2 * Inset, 0.0f));
    bool isInZone = false;
    for (const Zone& zone : _zones) {
        if (!zone.bounds.Intersects(core)) continue;
        isInZone = true;
        if (!zone.opening.IsEmpty() && zone.frustum.Touches(bounds)) return true;
    }
    // Something inside a zone that is out of sight stays hidden even if the sky is visible.
    return !isInZone && _seesSky && _outdoors.Touches(bounds);
}

int Visibility::ZoneAt(Vec3 point) const {
    for (int i = 0; i < Count(_zones); ++i) {
        if (_zones[i].bounds.Contains(point)) return i;
    }
    return -1;
}

std::vector<Visibility::Passage> Visibility::FindPassages(Vec3 eye) const {
    std::vector<Passage> passages;
    for (const OcclusionPortal* portal : Roster<OcclusionPortal>::Running()) {
        const SceneObject& node = portal->Node();
        const Vec3 sill = node.Position(), side = node.Right() * portal->size.x / 2.0f, up(0, portal->size.y, 0);
        const Vec3 middle = sill + up / 2.0f, across = node.Forward() * PortalReach;
        Passage passage{{ZoneAt(middle + across), ZoneAt(middle - across)}};
        if (!portal->IsOpen() || passage.zones[0] < 0 || passage.zones[1] < 0) continue;

        const Vec3 offset = glm::abs(node.InverseTransformPoint(eye));
        // From within the doorway the projected rectangle could miss much of what is seen, so the
        // whole screen is used. With a width of 1.6 that means within 1.2 sideways and 0.4 in
        // depth.
        const bool isEyeInside = offset.z < PortalReach && offset.x < portal->size.x / 2 + PortalReach;
        passage.opening = isEyeInside ? Opening{Vec2(-1), Vec2(1)}
                                      : Project({sill - side, sill + side, sill + side + up, sill - side + up});
        passages.push_back(passage);
    }
    return passages;
}

Visibility::Opening Visibility::Project(const std::array<Vec3, 4>& corners) const {
    constexpr float NearDepth = 0.01f;
    // Starts crossed over, so the first point sets both ends, and a portal wholly behind the eye
    // stays empty.
    Opening opening{Vec2(1e9f), Vec2(-1e9f)};
    const auto include = [&](Vec4 clip) {
        opening = {glm::min(opening.min, Vec2(clip) / clip.w), glm::max(opening.max, Vec2(clip) / clip.w)};
    };
    for (int i = 0; i < 4; ++i) {
        const Vec4 from = _viewProjection * Vec4(corners[i], 1), to = _viewProjection * Vec4(corners[(i + 1) % 4], 1);
        if (from.w >= NearDepth) include(from);
        // Dividing by a w at or below zero would flip points across the screen, so edges are cut
        // at NearDepth. From a w of 1.01 to -0.99 the cut falls halfway.
        if ((from.w < NearDepth) != (to.w < NearDepth))
            include(glm::mix(from, to, (NearDepth - from.w) / (to.w - from.w)));
    }
    return opening;
}

Visibility::Frustum Visibility::FrustumOf(const Opening& opening) const {
    const Vec4 x = glm::row(_viewProjection, 0), y = glm::row(_viewProjection, 1), w = glm::row(_viewProjection, 3);
    // A point is right of the left edge when x / w >= min, which is x - min * w >= 0 in front of
    // the eye. The last plane rejects what lies behind it.
    return {{x - opening.min.x * w, opening.max.x * w - x, y - opening.min.y * w, opening.max.y * w - y, w}};
}

void Visibility::Enter(int zone, const Opening& opening, const std::vector<Passage>& passages) {
    const Opening before = _zones[zone].opening;
    _zones[zone].opening.Include(opening);
    // Going on only when the rectangle has grown ends the walk around loops of rooms, and also
    // stops at portals that are out of view.
    if (_zones[zone].opening == before) return;
    for (const Passage& passage : passages) {
        if (passage.zones[0] != zone && passage.zones[1] != zone) continue;
        const Opening& here = _zones[zone].opening;
        const Opening narrowed{glm::max(here.min, passage.opening.min), glm::min(here.max, passage.opening.max)};
        // The comparison serves as an index: it is 1 when this zone is the first of the pair,
        // which picks the other one.
        Enter(passage.zones[passage.zones[0] == zone], narrowed, passages);
    }
}
