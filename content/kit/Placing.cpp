/*
 * Creates the child objects that rooms are made of. Everything with a model passes through
 * AddModel, which makes a spot, runs the model into a fresh builder and attaches the mesh; AddProp
 * then measures that mesh for its solid and shadow. Spots are plain pointers to children of the
 * given parent, so they are valid only as long as those objects.
 */
#include "content/kit/Placing.h"

#include "platform/rendering/BlobShadow.h"

namespace Content {

namespace {

SceneObject& AddModel(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model,
                      MeshMotion motion) {
    SceneObject& object = AddSpot(parent, name, position, yaw);
    MeshBuilder m;
    // Runs at once and is not kept, so a model may capture the caller's locals by reference, as
    // AddBench does.
    model(m);
    m.AddTo(object, {}, motion);
    return object;
}

} // namespace

SceneObject& AddSpot(SceneObject& parent, const std::string& name, Vec3 position, float yaw) {
    return parent.AddChild(name, position, {0, yaw, 0});
}

Spots AddSpotRow(SceneObject& parent, const std::string& name, Vec3 first, Vec3 step, int count, float yaw) {
    return AddSpotGrid(parent, name, first, step, count, {}, 1, yaw);
}

Spots AddSpotGrid(SceneObject& parent, const std::string& name, Vec3 first, Vec3 step, int columns, Vec3 rowStep,
                  int rows, float yaw) {
    Spots spots;
    // Counts along a row first: with three columns, i = 4 is column 1 of row 1 and is named with a
    // 5. With no columns the loop never runs, so nothing is divided by zero.
    for (int i = 0; i < columns * rows; ++i) {
        const Vec3 position =
            first + step * static_cast<float>(i % columns) + rowStep * static_cast<float>(i / columns);
        spots.push_back(&AddSpot(parent, fmt::format("{} {}", name, i + 1), position, yaw));
    }
    return spots;
}

Spots AddSpotPath(SceneObject& parent, const std::string& name, const std::vector<Vec3>& path, float spacing,
                  int count) {
    Spots spots;
    std::size_t leg = 1;
    float along = 0;
    for (int i = 0; i < count; ++i, along += spacing) {
        // Carries what is left over around the corner: with legs of 2 and 3 and a spacing of 1.5,
        // the third spot, at 3, lies 1 along the second leg. The 0.01 keeps rounding from pushing
        // a spot off the end of a leg. `at` throws if the path is too short for `count`.
        while (along > glm::distance(path[leg - 1], path.at(leg)) + 0.01f) {
            along -= glm::distance(path[leg - 1], path[leg]);
            ++leg;
        }
        const Vec3 position = Math::MoveTowards(path[leg - 1], path[leg], along);
        spots.push_back(
            &AddSpot(parent, fmt::format("{} {}", name, i + 1), position, Math::YawOf(path[leg - 1] - path[leg])));
    }
    return spots;
}

Spots AddSpotRing(SceneObject& parent, const std::string& name, Vec3 center, float radius, int count) {
    Spots spots;
    for (int i = 0; i < count; ++i) {
        const float yaw = 360.0f * i / count;
        // Steps back from the centre against its own line of sight, which is why the same yaw
        // makes it face the middle.
        const Vec3 position = center - Math::Euler(0, yaw, 0) * Math::Forward * radius;
        spots.push_back(&AddSpot(parent, fmt::format("{} {}", name, i + 1), position, yaw));
    }
    return spots;
}

BoxCollider& AddSolid(SceneObject& parent, const Bounds& box, int layer) {
    SceneObject& object = parent.AddChild("Solid", box.Center());
    object.SetLayer(layer);
    // The size is made positive, so the box's corners may come in either order.
    return object.Add<BoxCollider>(glm::abs(box.Size()));
}

BoxCollider& AddVolume(SceneObject& parent, const std::string& name, const Bounds& box, int layer) {
    BoxCollider& volume = AddSolid(parent, box, layer);
    volume.Node().SetName(name);
    // As a trigger it notices what enters but blocks nothing.
    volume.SetTrigger(true);
    return volume;
}

SceneObject& AddDecor(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model) {
    return AddModel(parent, name, position, yaw, model, MeshMotion::Static);
}

SceneObject& AddProp(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model) {
    SceneObject& prop = AddDecor(parent, name, position, yaw, [&](MeshBuilder& m) {
        model(m);
        // Has to follow the model, since it shades the shapes already there.
        m.ShadeNearFloor(0.45f, 0.18f);
    });
    // One box around the whole mesh, so hollows such as the space under a bench are solid too. It
    // is in local space and turns with the prop.
    const Bounds box = prop.Get<MeshRenderer>().GetMesh().LocalBounds();
    AddSolid(prop, box);
    // Props placed higher up, such as on a table, cast no shadow on the floor.
    if (prop.Position().y < 0.05f) AddFloorShadow(prop, {box.Size().x, box.Size().z}, Math::Flat(box.Center()));
    return prop;
}

SceneObject& AddPart(SceneObject& parent, const std::string& name, Vec3 position, float yaw, const Model& model) {
    return AddModel(parent, name, position, yaw, model, MeshMotion::Rigid);
}

void AddFloorShadow(SceneObject& object, Vec2 size, Vec3 center) {
    BlobShadow& shadow = object.AddChild("Shadow", center).Add<BlobShadow>(0.33f);
    // The core is 0.15 smaller on each side, so a traffic cone 0.36 wide gets 0.06. The lower
    // limit keeps it positive for anything narrower than 0.3.
    shadow.core = glm::max(size - 0.3f, 0.01f);
    shadow.opacity = 0.26f;
}

Material UnbuiltMaterial() {
    const Material material = Material::Named("Unbuilt");
    // Set on every call, so it does not matter who asks for the material first.
    material.SetLook({.wash = Color::Hex(0x8E95A1, 0.86f)});
    return material;
}

} // namespace Content
