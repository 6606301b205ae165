/*
 * Builds the sky from flat coloured polygons: rings of bands around the origin, with clouds set
 * slightly nearer than the bands so that they lie in front. Colours sit on the corners, and
 * neighbouring bands share theirs, so the gradient has no seams.
 */
#include "platform/rendering/SkyDome.h"

#include "platform/core/Random.h"
#include "platform/modelling/MeshBuilder.h"

namespace {

constexpr float Radius = 100;

void AddGradient(MeshBuilder& m) {
    struct Band {
        float elevation;
        Color color;
    };
    constexpr Band Bands[] = {{-90, Color::Hex(0xD5ECF7)}, {0, Color::Hex(0xDDF1FA)},  {9, Color::Hex(0xB4E0F8)},
                              {24, Color::Hex(0x7CC4F5)},  {50, Color::Hex(0x55A9F0)}, {90, Color::Hex(0x4497E8)}};
    constexpr int Sides = 12;
    const auto at = [](const Band& band, float yaw) {
        return Math::Euler(-band.elevation, yaw, 0) * Vec3(0, 0, Radius);
    };
    // One slice of 30 degrees is described, and Around repeats it for the 12 sides. At the two
    // poles a pair of corners coincides, which leaves a triangle.
    m.Around(Sides, [&] {
        for (std::size_t i = 0; i + 1 < std::size(Bands); ++i) {
            const Band &low = Bands[i], &high = Bands[i + 1];
            m.Polygon({at(low, 0), at(low, 360.0f / Sides), at(high, 360.0f / Sides), at(high, 0)},
                      -at(low, 0) - at(high, 0), {low.color, low.color, high.color, high.color});
        }
    });
}

/// Flat puffs that face the eye, cut off level below and a little blue towards that edge.
void AddCloud(MeshBuilder& m, RandomStream& random) {
    const int puffs = random.Range(3, 6);
    const float size = random.Range(3.2f, 5.2f);
    for (int puff = 0; puff < puffs; ++puff) {
        // Centres the row: four puffs lie at -1.5, -0.5, 0.5 and 1.5, and the outer ones get 0.76
        // of the size before the random factor.
        const float offset = static_cast<float>(puff) - static_cast<float>(puffs - 1) / 2;
        const float radius = size * (1.15f - 0.26f * std::abs(offset)) * random.Range(0.85f, 1.15f);
        std::vector<Vec3> corners;
        std::vector<Color> colors;
        for (int step = 0; step <= 12; ++step) {
            // Runs from -30 to 210 degrees. The sine is -0.5 at both ends, so adding 0.5 below
            // puts both at height 0 and makes the bottom edge level.
            const float angle = glm::radians(-30.0f + 20.0f * step);
            corners.emplace_back(offset * size + std::cos(angle) * radius, (std::sin(angle) + 0.5f) * radius * 0.8f, 0);
            colors.push_back(Color::Lerp(Color::Hex(0xDCEBFA), Color::White(), corners.back().y / size * 1.3f));
        }
        m.Polygon(corners, -Math::Forward, colors);
    }
}

} // namespace

Mesh BuildSkyDome() {
    MeshBuilder m;
    AddGradient(m);
    // The fixed seed repeats the same clouds. One more draw anywhere would change those that come
    // after it.
    RandomStream random(11);
    constexpr int Clouds = 14;
    for (int i = 0; i < Clouds; ++i) {
        const float elevation = i % 2 ? random.Range(11.0f, 19.0f) : random.Range(24.0f, 40.0f);
        m.Push({}, {-elevation, 360.0f * i / Clouds, 0}).At({0, 0, Radius * 0.9f}, [&] { AddCloud(m, random); }).Pop();
    }
    return m.Build();
}
