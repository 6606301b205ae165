/// Throws out small pictures that face the camera: sparks, foam, smoke, confetti.
#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"

enum class ParticleShape { Glow, Disc, Bubble, Star, Sparkle, Square, Puff, Drop };

/// A `Vec2` here is a range that each particle draws from.
struct ParticleSettings {
    ParticleShape shape = ParticleShape::Disc;
    /// Shown in place of the shape, when set.
    Sprite sprite;
    /// Each particle takes one.
    std::vector<Color> colors{Color::White()};
    /// Thrown out at once when a cycle starts.
    int burst = 0;
    /// Per second.
    float rate = 0;
    /// Of one cycle.
    float duration = 1;
    bool loops = false;
    Vec2 lifetime{0.6f, 1};
    Vec2 size{0.08f, 0.14f};
    /// Its size at the end of its life, as a share of that at the start.
    float endScale = 1;
    Vec2 speed{1, 2};
    /// In the object's space.
    Vec3 direction{0, 1, 0};
    /// Degrees around `direction`; 180 is every way.
    float spread = 180;
    /// The size of the box that particles start in.
    Vec3 area{0};
    /// Downwards, in m/s²; negative rises.
    float gravity = 0;
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    /// At most, in degrees a second, either way.
    float spin = 0;
    /// Degrees a second around the object's up axis.
    float orbit = 0;
    /// Living particles move with the object.
    bool followsObject = false;
    bool playsOnActivation = false;
    /// Destroys the object when a one-shot has played out.
    bool destroysWhenDone = false;
};

struct Particle {
    /// In the world, or in the object's space if it follows the object.
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0, angle = 0, spin = 0, age = 0, lifetime = 1;
};

/// `Play`, `Stop` and `StopAndClear` also reach the emitters below this one. Deactivation stops and clears.
class ParticleEmitter final : public Component {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// Starts a cycle; an emitter that loops and is already emitting just goes on.
    void Play();
    /// Living particles live on.
    void Stop();
    void StopAndClear();
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// A copy, with the emitters below it, on a new active object at the origin of `parent`. A one-shot copy destroys
    /// itself once it has played.
    ParticleEmitter& Clone(SceneObject* parent = nullptr) const;

    const std::vector<Particle>& Particles() const { return _particles; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void AfterUpdates(float deltaTime) override;
    void Start();
    void Emit(int count);
    void Move(float deltaTime);

    std::vector<Particle> _particles;
    RandomStream _random;
    bool _isEmitting = false;
    bool _hasPlayed = false;
    float _time = 0;
    float _owed = 0;
};
