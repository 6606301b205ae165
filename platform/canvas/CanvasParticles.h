/// A burst of icons that scatter from its object and are then drawn to an attractor.
#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/pictures/Sprite.h"
#include "platform/routines/Routine.h"

/// A burst of n raises `OnParticleArrived` exactly n times and then `OnLastParticleArrived` once, at any frame rate,
/// seen or not, and never from inside `Play`. A handler may stop or replay it.
class CanvasParticles final : public Graphic {
public:
    /// Adds `count` particles to those in the air. If the attractor goes, they fly to where it last was.
    void Play(int count, const SceneObject& attractor);
    /// No more events follow.
    void StopAndClear();

    void Paint(CanvasMesh& mesh) const override;

    Sprite sprite;
    float particleSize = 72;
    /// A particle scatters about 55 units for each unit of its start speed.
    float minStartSpeed = 2;
    float maxStartSpeed = 3;
    /// Game seconds until the first arrives, and between one and the next.
    float flightSeconds = 0.75f;
    float intervalSeconds = 0.05f;
    Event<> OnParticleArrived;
    Event<> OnLastParticleArrived;

private:
    struct Particle {
        Vec2 scatter;
        float spin;
        float age;
        float lifetime;
    };

    Routine Fly(int flight);

    std::vector<Particle> _particles;
    Ref<const SceneObject> _attractor;
    Vec3 _destination{0};
    /// Tells a flight that it has been stopped.
    int _flight = 0;
    bool _isFlying = false;
    RandomStream _random{7};
};
