// Clothes as they are carried: the garments that prisoners wear, made small.
#include "content/characters/wardrobe/Garments.h"
#include "content/items/ItemModels.h"
#include "platform/modelling/MeshBuilder.h"

namespace Content::ItemModels {
namespace {

/// Adds `model` around its centre, `size` long on its longest side and with its depth times `flatness`.
void AddFitted(MeshBuilder& mesh, const MeshBuilder& model, float size, float flatness = 1) {
    const Bounds bounds = BoundsOf(model);
    const Vec3 extent = bounds.Size();
    const Vec3 scale = Vec3(1, 1, flatness) * size / std::max({extent.x, extent.y, extent.z});
    mesh.Push(-bounds.Center() * scale, {}, scale).Append(model.Build()).Pop();
}

} // namespace

Bounds BoundsOf(MeshBuilder mesh) {
    Bounds bounds{mesh.Vertices().front().position, mesh.Vertices().front().position};
    for (const MeshVertex& vertex : mesh.Vertices()) bounds.Include(vertex.position);
    return bounds;
}

void Clothes(MeshBuilder& mesh, const std::string& suitId) {
    MeshBuilder model;
    if (suitId.starts_with("Hats")) {
        Garments::Find(Garments::Hats(), suitId).model(model);
        AddFitted(mesh, model, 0.32f);
    } else if (suitId.starts_with("Glasses")) {
        Garments::Find(Garments::Glasses(), suitId).model(model);
        AddFitted(mesh, model, 0.26f, 0.7f);
    } else if (suitId.starts_with("Shoes")) {
        model.MirrorX([&] { model.At({0.1f, 0, 0}, [&] { Garments::Find(Garments::Shoes(), suitId).model(model); }); });
        AddFitted(mesh, model, 0.3f);
    } else {
        Tailor tailor(model, BodyStyle::Muscle);
        Garments::Find(suitId.starts_with("Body") ? Garments::Tops() : Garments::Bottoms(), suitId).cut(tailor);
        AddFitted(mesh, model, 0.38f, 0.6f);
    }
}

} // namespace Content::ItemModels
