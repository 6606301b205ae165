/*
 * Keeps the flight's logic apart from its looks: the routine Fly ages the particles and raises the
 * events, while Paint derives each place from age alone. Play adds particles and starts Fly only
 * if none is running, so overlapping bursts share one routine. StopAndClear changes the flight
 * number, by which a waiting Fly knows that it must end.
 */
#include "platform/canvas/CanvasParticles.h"

#include "platform/canvas/CanvasMesh.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tweens/Ease.h"

namespace {

constexpr float UnitsPerSpeed = 55;

} // namespace

void CanvasParticles::Play(int count, const SceneObject& attractor) {
    _attractor = attractor;
    _destination = attractor.Position();
    for (int i = 0; i < count; ++i) {
        const float angle = _random.Range(0.0f, 2 * Math::Pi);
        const Vec2 scatter =
            Vec2(std::cos(angle), std::sin(angle)) * _random.Range(minStartSpeed, maxStartSpeed) * UnitsPerSpeed;
        // Longer lives make them arrive in turn: by default the third lands after 0.75 + 2 * 0.05
        // = 0.85 seconds.
        _particles.push_back({scatter, _random.Range(-0.5f, 0.5f), 0, flightSeconds + i * intervalSeconds});
    }
    if (!std::exchange(_isFlying, true)) Fly(_flight);
}

void CanvasParticles::StopAndClear() {
    ++_flight;
    _isFlying = false;
    _particles.clear();
}

Routine CanvasParticles::Fly(int flight) {
    do {
        // Waiting first keeps events out of Play, even for a count of 0.
        co_await NextFrame();
        if (flight != _flight) co_return;
        if (_attractor) _destination = _attractor->Position();
        for (Particle& particle : _particles) particle.age += Time::Delta();
        // Removed before the events are raised, so a handler may change the list.
        auto arrivals =
            std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        while (arrivals-- > 0) {
            Engine::Guard(OnParticleArrived);
            // The handler may have stopped this flight, and the arrivals still counted must then
            // stay silent.
            if (flight != _flight) co_return;
        }
    } while (!_particles.empty());
    // Reset before the event, so that a Play from its handler starts a new routine.
    _isFlying = false;
    OnLastParticleArrived();
}

void CanvasParticles::Paint(CanvasMesh& mesh) const {
    if (_particles.empty() || !sprite) return;
    mesh.UseTexture(sprite.GetTexture(), particleSize / sprite.GetTexture()->Height());
    const Vec2 destination = Node().InverseTransformPoint(_destination);
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.lifetime;
        const Vec2 scattered = particle.scatter * Eased(Ease::OutCubic, progress * 2.2f);
        // The pull begins at 0.3 of the flight. At 0.65 it is halfway through, which InCubic turns
        // into 0.125 of the way.
        const Vec2 middle =
            glm::mix(scattered, destination, Eased(Ease::InCubic, Math::InverseLerp(0.3f, 1, progress)));
        const float size = particleSize * Eased(Ease::OutBack, progress * 5) * Math::Lerp(1.0f, 0.8f, progress);
        const Vec2 right = Vec2(std::cos(particle.spin * progress), std::sin(particle.spin * progress)) * size;
        const auto corner = [&](Vec2 at) {
            return CanvasMesh::Vertex{{middle + right * (at.x - 0.5f) + Vec2(-right.y, right.x) * (at.y - 0.5f), 0},
                                      at,
                                      GetColor().ToVector()};
        };
        mesh.AddPolygon(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}
