/*
 * Collects renderers as parts and bakes them into one mesh that is kept until the list of parts
 * differs. Offer records what the vertices depend on, Place settles the transform or bone, and
 * Merged does the baking. ClearOffers has to come before a new round of offers, or the parts pile
 * up.
 */
#include "platform/rendering/MeshGroup.h"

bool MeshGroup::Offer(const MeshRenderer& renderer) {
    const MaterialLook& look = renderer.GetMaterial().Look();
    const bool isPlain = !look.picture && !look.isTransparent && look.color.a >= 1 && look.emission == Color::Black();
    Part part{renderer.GetMesh(), look.color, look.wash, look.isUnlit};
    // Place runs before the lists grow, because Skeleton numbers a part by those already offered.
    if (!isPlain || !Place(renderer, part)) return false;
    _offered.push_back(&renderer);
    _parts.push_back(std::move(part));
    return true;
}

void MeshGroup::ClearOffers() {
    _offered.clear();
    _parts.clear();
}

const Mesh& MeshGroup::Merged() {
    // Meshes compare by their shared data, not vertex by vertex, so an unchanged list is cheap to
    // recognise.
    if (_parts == _mergedParts) return _merged;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Part& part : _parts) {
        const std::size_t first = vertices.size();
        AppendTransformed(*part.mesh.Data(), part.transform, vertices, indices);
        const bool isColored = part.color != Color::White() || part.wash.a > 0;
        for (MeshVertex& vertex : std::span(vertices).subspan(first)) {
            if (isColored) {
                const Color tinted = vertex.tint > 0 ? vertex.GetColor() * part.color : vertex.GetColor();
                // A black wash with an alpha of 0.25 takes a white vertex to 0.75.
                vertex.SetColor(Color::Lerp(tinted, part.wash.WithAlpha(1), part.wash.a));
            }
            if (part.isUnlit) vertex.glow = 255;
            // With both bones alike, the second weight no longer matters.
            if (part.bone >= 0) vertex.bone = vertex.secondBone = static_cast<std::uint8_t>(part.bone);
        }
    }
    _mergedParts = _parts;
    return _merged = Mesh(std::move(vertices), std::move(indices));
}

bool StaticBatch::Place(const MeshRenderer& renderer, Part& part) {
    part.transform = renderer.Node().LocalToWorld();
    return true;
}
