/// Draws a mesh at its object's pose while it is active and enabled: `object.Add<MeshRenderer>(builder.Build())`.
#pragma once

#include <optional>

#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/scene/Component.h"

class MeshGroup;

enum class MeshMotion {
    /// Follows its own object.
    Rigid,
    /// Stays put, so the `StaticBatch` above it may merge it. It can still be switched off or given another material.
    Static,
    /// Follows the bones of the `Skeleton` above it, in whose space it is modelled. Its own object's pose is ignored.
    Skinned,
};

class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(Mesh mesh = {}, Material material = {}, MeshMotion motion = MeshMotion::Rigid);

    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh);
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }
    MeshMotion Motion() const { return _motion; }

    Bounds WorldBounds() const;

    /// The group that may merge this with others, or null.
    MeshGroup* Group() const;
    /// Below a `FirstPersonView`.
    bool IsFirstPerson() const;

protected:
    void WhenCreated() override;
    void WhenEnabled() override { _isPlaceKnown = false; }
    void WhenHierarchyChanged() override { _isPlaceKnown = false; }

private:
    void FindPlace() const;

    Mesh _mesh;
    Material _material;
    MeshMotion _motion;
    mutable Bounds _worldBounds;
    mutable std::optional<std::uint32_t> _boundsPose;
    mutable bool _isPlaceKnown = false;
    mutable bool _isFirstPerson = false;
    mutable Ref<MeshGroup> _group;
};

/// Everything below this object is drawn in front of the world, so hands and what they hold never cut into a wall.
class FirstPersonView final : public Component {};
