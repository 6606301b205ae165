/*
 * Simplifies a ball and a flat two-coloured floor, and checks that many triangles go while the
 * area of each colour stays. Area is measured per colour, so a border that shifts shows up even
 * where the total is unchanged.
 */
#include <gtest/gtest.h>

#include "platform/modelling/MeshBuilder.h"
#include "platform/rendering/Coarsening.h"

namespace {

float AreaOf(const Mesh& mesh, Color color) {
    const MeshData& data = *mesh.Data();
    float area = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const MeshVertex &a = data.vertices[data.indices[i]], &b = data.vertices[data.indices[i + 1]],
                         &c = data.vertices[data.indices[i + 2]];
        // The first corner alone decides to which colour a triangle counts.
        if (a.GetColor() != color) continue;
        area += glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
    }
    return area;
}

TEST(CoarseningTest, ABallLosesMostOfItsTrianglesAndLittleOfItsSurface) {
    const Mesh fine = MeshBuilder().Paint(0xFFFFFF).Sphere({}, 0.5f, 32).Build();
    const Mesh coarse = Coarsened(fine, 0.02f);
    EXPECT_LT(coarse.TriangleCount(), fine.TriangleCount() / 2);
    EXPECT_GT(AreaOf(coarse, Color::White()), 0.9f * AreaOf(fine, Color::White()));
}

TEST(CoarseningTest, RimsAndTheBordersBetweenColoursStayWhereTheyWere) {
    MeshBuilder m;
    // Two of six columns are black, so 12 of the 36 unit tiles are black and 24 white.
    for (int tile = 0; tile < 36; ++tile) {
        m.Paint(tile % 6 < 2 ? 0x000000 : 0xFFFFFF).Panel(Vec3(tile % 6, 0, tile / 6), {1, 1}, Math::Up);
    }
    const Mesh coarse = Coarsened(m.Build(), 0.02f);
    EXPECT_LT(coarse.TriangleCount(), 20);
    EXPECT_NEAR(AreaOf(coarse, Color::Black()), 12, 0.01f);
    EXPECT_NEAR(AreaOf(coarse, Color::White()), 24, 0.01f);
}

} // namespace
