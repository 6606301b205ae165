/*
 * Keeps two lookups between calls: the world box, until the pose version or the mesh changes, and
 * the place in the hierarchy, until the renderer is enabled or the hierarchy changes.
 */
#include "platform/rendering/MeshRenderer.h"

#include "platform/rendering/Outline.h"
#include "platform/rendering/Roster.h"
#include "platform/rendering/Skeleton.h"

MeshRenderer::MeshRenderer(Mesh mesh, Material material, MeshMotion motion)
    : _mesh(std::move(mesh)), _material(std::move(material)), _motion(motion) {}

void MeshRenderer::SetMesh(Mesh mesh) {
    _mesh = std::move(mesh);
    // A new mesh leaves the pose version as it was, so the old box would otherwise be returned.
    _boundsPose.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    if (_boundsPose != Node().PoseVersion()) {
        _worldBounds = TransformBounds(_mesh.LocalBounds(), Node().LocalToWorld());
        _boundsPose = Node().PoseVersion();
    }
    return _worldBounds;
}

MeshGroup* MeshRenderer::Group() const {
    FindPlace();
    return _group;
}

bool MeshRenderer::IsFirstPerson() const {
    FindPlace();
    return _isFirstPerson;
}

void MeshRenderer::WhenCreated() {
    Roster<MeshRenderer>::Add(*this);
}

void MeshRenderer::FindPlace() const {
    if (std::exchange(_isPlaceKnown, true)) return;
    _isFirstPerson = Node().FindInParents<FirstPersonView>() != nullptr;
    _group = nullptr;
    for (const SceneObject* object = &Node(); object && !_group; object = object->Parent()) {
        if (_motion == MeshMotion::Static) {
            _group = object->Find<StaticBatch>();
        } else {
            _group = object->Find<Skeleton>();
        }
        // Checked after the lookup, so a group on the same object as the outline is still found,
        // but none further up.
        if (_motion == MeshMotion::Rigid && object->Find<Outline>()) break;
    }
}
