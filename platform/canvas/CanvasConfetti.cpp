/*
 * Works out every scrap afresh at each paint from the time since Play and a fixed random seed. The
 * start time is the only state that Play changes. Before the first Play the elapsed time counts as
 * the full duration, so nothing is painted.
 */
#include "platform/canvas/CanvasConfetti.h"

#include "platform/canvas/CanvasMesh.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

/// How quickly the air takes a scrap's speed away, per second.
constexpr float Drag = 3.2f;
constexpr float FadeSeconds = 0.4f;

} // namespace

void CanvasConfetti::Play() {
    _startTime = Time::Real();
}

void CanvasConfetti::Paint(CanvasMesh& mesh) const {
    const float elapsed = _startTime ? static_cast<float>(Time::Real() - *_startTime) : seconds;
    if (elapsed >= seconds) return;

    mesh.UseTexture(nullptr, 1);
    const Rect area = Rectangle().LocalRect();
    const float alpha = Alpha() * Math::Clamp01((seconds - elapsed) / FadeSeconds);
    // The same seed gives each scrap the same numbers in every frame, as long as the draws below
    // keep their order.
    RandomStream random(1);
    for (int i = 0; i < count; ++i) {
        const float age = std::max(elapsed - random.Range(0.0f, 0.3f), 0.0f);
        const float reach = random.Range(0.02f, 0.5f);
        const float height = random.Range(0.4f, 1.25f);
        const float sinking = random.Range(0.16f, 0.3f);
        const float angle = random.Range(-6.0f, 6.0f) * (age + 1);
        const float flutter = std::cos(random.Range(6.0f, 14.0f) * age);
        // Skipped only after its draws, or the scraps behind it would get other numbers.
        if (age == 0) continue;

        const float thrown = 1 - std::exp(-Drag * age);
        // Even scraps start at the left corner and odd ones at the right, in shares of the
        // rectangle.
        const Vec2 share{i % 2 == 0 ? reach * thrown : 1 - reach * thrown, height * thrown - sinking * age};
        const Vec2 middle = area.Min() + area.Size() * share;
        const Vec2 along = Vec2(std::cos(angle), std::sin(angle)) * scrapSize / 2.0f;
        // The short side shrinks through zero and turns over, which looks like tumbling.
        const Vec2 across = Vec2(-along.y, along.x) * 0.6f * flutter;
        const Vec4 color = colors[i % colors.size()].Shaded(flutter < 0 ? 0.8f : 1).WithAlpha(alpha).ToVector();
        const auto corner = [&](float x, float y) {
            return CanvasMesh::Vertex{{middle + along * x + across * y, 0}, Vec2(0.5f), color};
        };
        mesh.AddPolygon(std::array{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
}
