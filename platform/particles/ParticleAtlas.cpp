/*
 * Computes the particle pictures from formulas, in one row of square cells ordered as in the enum.
 * `Paint` turns each pixel into a point in its cell, and `PaintPoint` answers with a colour whose
 * alpha mostly comes from a distance to the shape's edge. `CellOf` relies on the same order and
 * count to find a cell again.
 */
#include "platform/particles/ParticleAtlas.h"

namespace {

constexpr int CellSize = 64;
// `Drop` has to stay the last shape, or those after it get no cell.
constexpr int ShapeCount = static_cast<int>(ParticleShape::Drop) + 1;

/// Opaque where `distance` is negative, with a soft edge.
float Inside(float distance) {
    // Alpha is 0.5 on the edge, 1 from 0.025 inside and 0 from 0.025 outside: a blend about 1.6
    // pixels wide in a cell of 64.
    return Math::Clamp01(0.5f - distance * 20);
}

float StarDistance(Vec2 point) {
    constexpr float Sector = 2 * Math::Pi / 5;
    // Folds all five points of the star onto half of one, so that a single straight edge through
    // the tip at 0.92 describes the whole outline.
    const float angle = std::abs(Math::Repeat(std::atan2(point.x, point.y) + Sector / 2, Sector) - Sector / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
    return glm::dot(folded - Vec2(0, 0.92f), Vec2(0.88f, 0.47f));
}

/// `point` runs from -1 to 1 across the cell.
Color PaintPoint(ParticleShape shape, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 folded = glm::abs(point);
    const Color white = Color::White();
    switch (shape) {
        case ParticleShape::Glow: return white.WithAlpha(glm::smoothstep(0.95f, 0.15f, radius));
        case ParticleShape::Disc: return white.WithAlpha(Inside(radius - 0.88f));
        case ParticleShape::Bubble: {
            const float shine = Inside(glm::distance(point, Vec2(-0.32f, 0.36f)) - 0.17f);
            // Alpha climbs from 0.25 in the middle to 1.25 at the rim, which is why `Paint` clamps
            // it.
            return white.WithAlpha(Inside(radius - 0.88f) * std::max(shine, 0.25f + std::pow(radius / 0.88f, 6.0f)));
        }
        case ParticleShape::Star: return white.Shaded(1.1f - 0.2f * radius).WithAlpha(Inside(StarDistance(point)));
        case ParticleShape::Sparkle: return white.WithAlpha(Inside(std::sqrt(folded.x) + std::sqrt(folded.y) - 0.98f));
        case ParticleShape::Square: return white.WithAlpha(Inside(std::max(folded.x - 0.8f, folded.y - 0.55f)));
        case ParticleShape::Puff: {
            // The sine's absolute value peaks six times in a turn, giving six lobes between 0.72
            // and 0.89.
            const float rim = 0.72f + 0.17f * std::abs(std::sin(3 * std::atan2(point.y, point.x)));
            return white.Shaded(0.96f + 0.1f * point.y).WithAlpha(Inside(radius - rim));
        }
        case ParticleShape::Drop: {
            const Vec2 fromBelly = Vec2(folded.x, point.y + 0.3f);
            // Splits the drop where its straight side touches the round belly, so both distances
            // agree there and the outline has no kink.
            const bool isTip = glm::dot(fromBelly, Vec2(-0.47f, 0.88f)) > 0;
            return white.WithAlpha(
                Inside((isTip ? glm::dot(fromBelly, Vec2(0.88f, 0.47f)) : glm::length(fromBelly)) - 0.56f));
        }
    }
    return white;
}

} // namespace

std::shared_ptr<Texture> ParticleAtlas::Paint() {
    auto atlas = std::make_shared<Texture>(CellSize * ShapeCount, CellSize);
    for (int y = 0; y < atlas->Height(); ++y) {
        for (int x = 0; x < atlas->Width(); ++x) {
            // Sampling at pixel centres keeps the cell symmetrical: its first and last columns lie
            // at -0.984 and 0.984.
            const Vec2 point = (Vec2(x % CellSize, y) + 0.5f) / (CellSize / 2.0f) - 1.0f;
            const Color color = PaintPoint(static_cast<ParticleShape>(x / CellSize), point);
            atlas->SetPixel(x, y, color.WithAlpha(Math::Clamp01(color.a)));
        }
    }
    return atlas;
}

Rect ParticleAtlas::CellOf(ParticleShape shape) {
    return {static_cast<float>(shape) / ShapeCount, 0, 1.0f / ShapeCount, 1};
}
