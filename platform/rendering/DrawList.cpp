/*
 * Gathers what one camera draws, all from the constructor: meshes, shadows, particles and sprites,
 * then a sort of each layer. Meshes come alone, as runs of a static batch or as a whole skeleton,
 * while the rest become quads. AddMeshes lets renderers offer themselves to their groups. AddGroup
 * and AddOutline read those offers, which are cleared once both are done. Items go to the world or
 * the first-person layer, and shadows and outlines are kept apart, unsorted.
 */
#include "platform/rendering/DrawList.h"

#include "platform/particles/ParticleAtlas.h"
#include "platform/rendering/BlobShadow.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Outline.h"
#include "platform/rendering/Roster.h"
#include "platform/rendering/Skeleton.h"
#include "platform/rendering/SpriteRenderer.h"

namespace {

/// Drawing this many hidden triangles between two visible parts of a batch is cheaper than a second call.
constexpr int BridgedTriangles = 60;

// `right` and `up` are the full width and height, since the corners run from -0.5 to 0.5 of them.
void AddQuad(QuadBatch& batch, Vec3 center, Vec3 right, Vec3 up, Color color, Rect cell = {0, 0, 1, 1}) {
    MeshVertex vertex;
    vertex.SetColor(color);
    vertex.glow = 255;
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertex.position = center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
        vertex.uv = cell.Min() + corner * cell.Size();
        batch.vertices.push_back(vertex);
    }
}

/// The glow picture cut in nine, with its middle point stretched over `core`.
void AddSoftRectangle(QuadBatch& batch, Vec3 center, Quat rotation, Vec2 core, float rim, Color color) {
    const Rect glow = ParticleAtlas::CellOf(ParticleShape::Glow);
    for (int piece = 0; piece < 9; ++piece) {
        // Piece 5 has side (1, 0), the right edge, and isRim (1, 0).
        const Vec2 side(piece % 3 - 1, piece / 3 - 1), isRim = glm::abs(side);
        // With a core of (2, 1) and a rim of 0.5, piece 5 is 0.5 by 1 and sits 1.25 to the right,
        // so it covers 1 to 1.5, just outside the core.
        const Vec2 size = glm::mix(core, Vec2(rim), isRim), offset = side * (core + rim) / 2.0f;
        // Along a rim axis a piece shows half of the picture, from the middle outwards. Along a
        // core axis the size is 0, which stretches the middle point.
        const Vec2 cellSize = isRim * glow.Size() / 2.0f, cellStart = glow.Center() + glm::min(side, 0.0f) * cellSize;
        AddQuad(batch, center + rotation * Vec3(offset.x, 0, offset.y), rotation * Vec3(size.x, 0, 0),
                rotation * Vec3(0, 0, size.y), color, {cellStart.x, cellStart.y, cellSize.x, cellSize.y});
    }
}

Skeleton* SkeletonOf(const MeshRenderer& renderer) {
    // The cast relies on the group of a renderer that is not static being a Skeleton, if it has
    // one.
    return renderer.Motion() == MeshMotion::Static ? nullptr : static_cast<Skeleton*>(renderer.Group());
}

DrawItem ItemOf(const MeshRenderer& renderer) {
    DrawItem item{renderer.GetMesh(), renderer.GetMaterial(), renderer.Node().LocalToWorld()};
    if (renderer.Motion() == MeshMotion::Skinned && SkeletonOf(renderer)) item.pose = SkeletonOf(renderer)->Pose();
    return item;
}

DrawItem ItemOf(Skeleton& skeleton, const Camera& camera) {
    const float distance = glm::distance(skeleton.Node().Position(), camera.Node().Position());
    // The transform and material stay at their defaults, as the pose places the mesh.
    return {.mesh = skeleton.MeshSeenFrom(distance), .pose = skeleton.Pose()};
}

template <class Item>
void SortFarToNear(std::vector<Item>& items) {
    // Stable, so that items at equal distance keep the order in which they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

} // namespace

DrawList::DrawList(const Camera& camera)
    : _camera(camera), _visibility(camera.ProjectionMatrix() * camera.ViewMatrix(), camera.Node().Position()) {
    AddMeshes();
    AddShadows();
    AddParticles();
    AddSprites();
    for (Layer* layer : {&world, &firstPerson}) {
        // Near surfaces first lets the depth test reject what they hide. Blended things need
        // whatever lies behind them drawn first, hence the opposite order below.
        std::stable_sort(layer->opaque.begin(), layer->opaque.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
        SortFarToNear(layer->transparent);
        SortFarToNear(layer->quads);
    }
}

bool DrawList::IsShown(const SceneObject& object) const {
    // With a mask of binary 101, layer 2 gives 1 and layer 1 gives 0.
    return _camera.layerMask >> object.Layer() & 1;
}

void DrawList::AddMeshes() {
    std::vector<MeshGroup*> groups;
    std::vector<const MeshRenderer*> loose;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::Running()) {
        if (!renderer->GetMesh() || !IsShown(renderer->Node())) continue;
        // The hands belong to the view of the camera that they move with.
        if (renderer->IsFirstPerson() && &_camera != Camera::Main()) continue;
        MeshGroup* group = renderer->Group();
        // A renderer that its group turns down is drawn alone.
        if (!group || !group->Offer(*renderer)) {
            loose.push_back(renderer);
        } else if (group->Offered().size() == 1) {
            groups.push_back(group);
        }
    }
    for (const MeshRenderer* renderer : loose) AddAlone(*renderer);
    for (MeshGroup* group : groups) AddGroup(*group);
    for (const Outline* outline : Roster<Outline>::Running()) AddOutline(*outline);
    // Has to follow the outlines, which still ask who was offered. Offers left over would also
    // keep the count from being 1 in the next list, and the group would not be drawn.
    for (MeshGroup* group : groups) group->ClearOffers();
}

void DrawList::AddAlone(const MeshRenderer& renderer) {
    const Skeleton* skeleton = renderer.Motion() == MeshMotion::Skinned ? SkeletonOf(renderer) : nullptr;
    // A skinned mesh is placed by its bones, so the skeleton's bounds count, not the renderer's
    // own.
    const Bounds bounds = skeleton ? skeleton->WorldBounds() : renderer.WorldBounds();
    if (!renderer.IsFirstPerson() && !_visibility.Sees(bounds)) return;
    DrawItem item = ItemOf(renderer);
    item.distance = DistanceTo(bounds);
    Layer& layer = renderer.IsFirstPerson() ? firstPerson : world;
    // Refers into the item's material, so the layer is chosen before the item is moved away.
    const MaterialLook& look = item.material.Look();
    (look.isTransparent || look.color.a < 1 ? layer.transparent : layer.opaque).push_back(std::move(item));
}

void DrawList::AddGroup(MeshGroup& group) {
    if (auto* skeleton = dynamic_cast<Skeleton*>(&group)) {
        // The skeleton is drawn as one item, so its first part decides the layer for the whole.
        const bool isFirstPerson = group.Offered().front()->IsFirstPerson();
        const Bounds bounds = skeleton->WorldBounds();
        if (!isFirstPerson && !_visibility.Sees(bounds)) return;
        (isFirstPerson ? firstPerson : world).opaque.emplace_back(ItemOf(*skeleton, _camera)).distance =
            DistanceTo(bounds);
        return;
    }

    // A static batch is drawn as runs of its visible parts.
    DrawItem* run = nullptr;
    int next = 0;
    for (const MeshRenderer* part : group.Offered()) {
        // Hidden parts are counted too, since these are positions in the merged mesh. This relies
        // on Merged() holding the parts in the order of Offered().
        const int first = std::exchange(next, next + part->GetMesh().TriangleCount());
        if (!_visibility.Sees(part->WorldBounds())) continue;
        // Take parts of 100, 40 and 200 triangles with the second hidden: the third starts at 140,
        // the gap is 40, and one run of 340 covers them. Were 80 hidden, a new run would start at
        // 180.
        if (!run || first - (run->firstTriangle + run->triangleCount) > BridgedTriangles) {
            // Points into a vector that may move as it grows. That is harmless here because
            // nothing else is added during the loop and each addition resets the pointer.
            run = &world.opaque.emplace_back(DrawItem{.mesh = group.Merged(), .firstTriangle = first});
        }
        run->triangleCount = next - run->firstTriangle;
        // A run sorts by the farthest of its visible parts.
        run->distance = std::max(run->distance, DistanceTo(part->WorldBounds()));
    }
}

void DrawList::AddOutline(const Outline& outline) {
    OutlinedItems outlined{&outline};
    for (const MeshRenderer* renderer : outline.Target().FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh() || renderer->IsFirstPerson()) continue;
        if (!IsShown(renderer->Node())) continue;
        Skeleton* skeleton = SkeletonOf(*renderer);
        // Drawn by itself unless its skeleton both lies within the target and took its offer.
        // Otherwise outlining one part would outline the whole body.
        if (!skeleton || !skeleton->Node().IsWithin(outline.Target()) || !Contains(skeleton->Offered(), renderer)) {
            outlined.items.push_back(ItemOf(*renderer));
        } else if (renderer == skeleton->Offered().front()) {
            outlined.items.push_back(ItemOf(*skeleton, _camera));
        }
    }
    if (!outlined.items.empty()) outlines.push_back(std::move(outlined));
}

void DrawList::AddShadows() {
    constexpr float FadeHeight = 3.5f, Lift = 0.025f;
    for (const BlobShadow* shadow : Roster<BlobShadow>::Running()) {
        // The lift keeps the quad from flickering against a floor at the same height.
        const Vec3 above = shadow->Node().Position(), center(above.x, shadow->floorHeight + Lift, above.z);
        const float width = 2.4f * shadow->radius * shadow->Node().WorldScale().x;
        // At 1.75 above the floor half is left: 0.42 becomes 0.21. From 3.5 upwards it is 0.
        const float opacity = shadow->opacity * Math::Clamp01(1 - (above.y - shadow->floorHeight) / FadeHeight);
        const float reach = width + glm::length(shadow->core);
        if (!IsShown(shadow->Node()) || !_visibility.Sees(Bounds::Around(center, {reach, 0.3f, reach}))) continue;
        const Color color = Color::Hex(0x141A2E, opacity);
        // A round shadow looks the same at any angle and lies along the world's axes; one with a
        // core has to turn with its object.
        if (shadow->core == Vec2(0)) {
            AddQuad(shadows, center, Math::Right * width, Math::Forward * width, color,
                    ParticleAtlas::CellOf(ParticleShape::Glow));
        } else {
            const Vec3 scale = shadow->Node().WorldScale();
            AddSoftRectangle(shadows, center, shadow->Node().Rotation(), shadow->core * Vec2(scale.x, scale.z),
                             width / 2, color);
        }
    }
}

void DrawList::AddParticles() {
    const Vec3 right = _camera.Node().Right(), up = _camera.Node().Up();
    for (const ParticleEmitter* emitter : Roster<ParticleEmitter>::Running()) {
        // AddQuads reads the first vertex, so an empty batch must not reach it.
        if (emitter->Particles().empty()) continue;
        const ParticleSettings& settings = emitter->settings;
        const Rect cell = settings.sprite ? Rect{0, 0, 1, 1} : ParticleAtlas::CellOf(settings.shape);
        QuadBatch quads{settings.sprite.GetTexture()};
        for (const Particle& particle : emitter->Particles()) {
            const float life = particle.age / particle.lifetime, angle = glm::radians(particle.angle);
            // Size starts at 0.4 and is full at age 0.075. Opacity holds until about 0.71 of the
            // life and then falls evenly to 0.
            const float popIn = std::min(1.0f, 0.4f + particle.age * 8), fadeOut = std::min(1.0f, (1 - life) * 3.5f);
            // The cosine and sine, already scaled by the size. Used on the camera's right and up,
            // they spin the quad while it keeps facing the camera.
            const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * particle.size * popIn *
                              Math::Lerp(1.0f, settings.endScale, life);
            AddQuad(quads,
                    settings.followsObject ? emitter->Node().TransformPoint(particle.position) : particle.position,
                    right * turn.x + up * turn.y, up * turn.x - right * turn.y,
                    particle.color.WithAlpha(particle.color.a * fadeOut), cell);
        }
        AddQuads(std::move(quads), emitter->Node());
    }
}

void DrawList::AddSprites() {
    for (const SpriteRenderer* renderer : Roster<SpriteRenderer>::Running()) {
        if (!renderer->sprite || renderer->color.a <= 0) continue;
        const SceneObject& node = renderer->Node();
        const SceneObject& facing = renderer->facesCamera ? _camera.Node() : node;
        const Vec2 size = renderer->size * Vec2(node.WorldScale());
        // A box sized by the quad's diagonal holds it whichever way it faces.
        if (!_visibility.Sees(Bounds::Around(node.Position(), Vec3(glm::length(size))))) continue;
        QuadBatch quad{renderer->sprite.GetTexture()};
        AddQuad(quad, node.Position(), facing.Right() * size.x, facing.Up() * size.y, renderer->color);
        AddQuads(std::move(quad), node);
    }
}

void DrawList::AddQuads(QuadBatch quads, const SceneObject& source) {
    // Starts from a real vertex, since an empty box at the origin would stretch the bounds to
    // there. The batch must hold at least one.
    Bounds bounds{quads.vertices.front().position, quads.vertices.front().position};
    for (const MeshVertex& vertex : quads.vertices) bounds.Include(vertex.position);
    if (!IsShown(source) || !_visibility.Sees(bounds)) return;
    quads.distance = DistanceTo(bounds);
    (source.FindInParents<FirstPersonView>() ? firstPerson : world).quads.push_back(std::move(quads));
}

// A floor 2 away with extents of length 10 counts as 12 and sorts behind a crate 5 away with
// extents of length 1, which counts as 6.
float DrawList::DistanceTo(const Bounds& bounds) const {
    // Floors and walls hide little and are hidden by much, so size counts as distance.
    return glm::distance(bounds.Center(), _camera.Node().Position()) + glm::length(bounds.Extents());
}
