/*
 * Builds each kind of solid plainly, mirrored and appended to another builder, and compares the
 * volume of its triangles with the known one. A missing or inward-facing triangle changes that
 * volume, so one number checks the whole surface. A last test looks at how bone weights run along
 * a tube.
 */
#include <gtest/gtest.h>

#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace {

/// Positive only if the surface is closed and every triangle faces outwards.
float VolumeOf(const Mesh& mesh) {
    const MeshData& data = *mesh.Data();
    float volume = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        // The shift makes no difference to a closed surface, but a missing face in a plane through
        // the origin would otherwise add nothing and go unnoticed.
        const auto corner = [&](std::size_t n) { return data.vertices[data.indices[i + n]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    };
    const float pi = Math::Pi;
    const Case cases[] = {
        {"box",
         [](auto& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.Box({}, {1, 2, 3}, 0.1f);
         },
         5.885f},
        {"rounded box",
         [](auto& m) {
             m.RoundedBox({}, {1, 2, 3}, 0.1f);
         },
         5.93f},
        {"beam",
         [](auto& m) {
             m.Beam({}, {0, 3, 4}, {1, 2});
         },
         10},
        {"cylinder",
         [](auto& m) {
             m.Cylinder({}, {0, -2, 0}, 1, 48);
         },
         2 * pi},
        {"cone",
         [](auto& m) {
             m.Cone({}, {3, 0, 0}, 1, 0, 48);
         },
         pi},
        {"sphere", [](auto& m) { m.Sphere({}, 1, 48); }, 4 * pi / 3},
        {"dome",
         [](auto& m) {
             m.Faceted().Dome({}, {1, 2, 1}, 48);
         },
         4 * pi / 3},
        {"capsule",
         [](auto& m) {
             // A cylinder of volume pi between the two points, plus a ball of 4 pi / 3 made up by
             // the ends.
             m.Capsule({}, {0, 0, 1}, 1, 48);
         },
         7 * pi / 3},
        {"torus", [](auto& m) { m.Torus({}, 2, 0.5f, Math::Right, 48, 48); }, pi * pi},
        {"bowl",
         [](auto& m) {
             // A solid of radius 2 and height 2 has 8 pi; the hollow of radius 1 and depth 1 takes
             // away pi.
             m.Lathe({}, {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 48);
         },
         7 * pi},
        {"concave extrusion",
         [](auto& m) {
             m.Extrude({}, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2);
         },
         6},
        {"star", [](auto& m) { m.Extrude({}, Outlines::Star(4, 2, 1), 1, 0.01f); }, 5.657f},
        {"tube",
         [](auto& m) {
             m.Tube(Outlines::Bent({{}, {9, 0, 0}, {9, 9, 0}}, 2, 8), 0.5f, 48);
         },
         13.54f},
    };
    for (const Case& shape : cases) {
        MeshBuilder plain, mirrored, appended;
        shape.build(plain);
        // A negative scale on one axis turns triangles inside out, so the builder has to reverse
        // them or the volume would be negative.
        shape.build(mirrored.Push({}, {20, 30, 40}, {-1, 1, 1}));
        appended.Push({}, {}, {1, -1, 1}).Append(plain.Build());
        for (const MeshBuilder* m : {&plain, &mirrored, &appended}) {
            // The tolerance is for flat facets: a circle of 48 sides lacks about 0.3 percent of
            // its area.
            EXPECT_NEAR(VolumeOf(m->Build()), shape.volume, shape.volume * 0.015f) << shape.name;
        }
    }
}

TEST(MeshBuilderTest, BonesBlendBetweenTwoPointsOfThePresentFrame) {
    MeshBuilder m;
    m.Push({0, 10, 0}).Bones(3, 4, {0, 1, 0}, {0, 3, 0}).Tube({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}}, 0.1f);
    for (const MeshVertex& vertex : m.Vertices()) {
        EXPECT_EQ(vertex.bone, 3);
        EXPECT_EQ(vertex.secondBone, 4);
        // The blend runs from y 1 to 3, but the tube's points at 0, 2 and 4 get weights 0, a half
        // and 1, which y / 4 gives as well. The push adds the 10, and the tolerance allows for
        // rounding 127.5.
        EXPECT_NEAR(vertex.secondWeight, (vertex.position.y - 10) / 4 * 255, 1);
    }
}

} // namespace
