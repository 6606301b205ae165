/*
 * Spawns, moves and retires particles on the CPU. Starting an emitter only arms it: `AfterUpdates`
 * first moves what lives, then adds the particles that have come due in `_owed`, and last checks
 * whether the object may be destroyed. Playing and stopping go through the emitters at and below
 * the object, and the end of a one-shot is likewise judged for that whole family.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/rendering/Roster.h"
#include "platform/scene/Scene.h"

namespace {

/// Gives each emitter a sequence of its own, apart from the game's.
struct ParticleSeeds {
    // The fixed seed repeats the same effects from run to run, as long as emitters are created in
    // the same order.
    RandomStream stream{0x5EED};
};

/// Copies the emitters at and below `original`, and the objects that lead to them.
void CopyEmitters(const SceneObject& original, SceneObject& copy) {
    for (const ParticleEmitter* emitter : original.FindAll<ParticleEmitter>())
        copy.Add<ParticleEmitter>(emitter->settings);
    for (const SceneObject* child : original.Children()) {
        // Skipping `copy` keeps the recursion out of the object it is filling. Branches without an
        // emitter are left out, but inactive ones that have one are kept.
        if (child == &copy || !child->FindInChildren<ParticleEmitter>(Search::IncludeInactive)) continue;
        CopyEmitters(*child, copy.AddChild(child->Name(), child->LocalPosition(), child->LocalEulerAngles()));
    }
}

} // namespace

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Node().FindAllInChildren<ParticleEmitter>()) emitter->Start();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Node().FindAllInChildren<ParticleEmitter>()) emitter->_isEmitting = false;
}

void ParticleEmitter::StopAndClear() {
    Stop();
    for (ParticleEmitter* emitter : Node().FindAllInChildren<ParticleEmitter>()) emitter->_particles.clear();
}

ParticleEmitter& ParticleEmitter::Clone(SceneObject* parent) const {
    ParticleEmitter* clone = nullptr;
    Scene::Build([&] {
        SceneObject& copy = SceneObject::Create(Node().Name() + "(Clone)");
        CopyEmitters(Node(), copy);
        copy.SetParent(parent, KeepPose::Local);
        clone = &copy.Get<ParticleEmitter>();
        // Setting this on the top emitter is enough, since it waits for those below before it
        // destroys the object they share.
        clone->settings.destroysWhenDone = !settings.loops;
    });
    return *clone;
}

void ParticleEmitter::WhenCreated() {
    _random = RandomStream(Engine::Get<ParticleSeeds>().stream.Next());
    Roster<ParticleEmitter>::Add(*this);
}

void ParticleEmitter::WhenEnabled() {
    if (settings.playsOnActivation) Start();
}

void ParticleEmitter::WhenDisabled() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::Start() {
    // A one-shot that is still emitting does start over; its living particles stay.
    if (!Node().IsActive() || (_isEmitting && settings.loops)) return;
    _isEmitting = _hasPlayed = true;
    _time = 0;
    // The burst waits for the end of the frame, because an effect is often placed after it is started.
    _owed = static_cast<float>(settings.burst);
}

void ParticleEmitter::AfterUpdates(float deltaTime) {
    // Moving comes before emitting, so a new particle spends its first frame where it was born, at
    // age 0.
    Move(deltaTime);
    if (_isEmitting) {
        _time += deltaTime;
        _owed += settings.rate * deltaTime;
        // Only whole particles are emitted and the fraction is carried over, which keeps the rate
        // true at any frame rate. At 30 a second and steps of 0.02 s, 0.6 is owed and none
        // appears; the next step makes 1.2, so one appears and 0.2 remains.
        const int count = static_cast<int>(_owed);
        _owed -= static_cast<float>(count);
        Emit(count);
        if (settings.loops && _time >= settings.duration) {
            _time = 0;
            // The burst of the next cycle comes out one frame later, as `Emit` has already run.
            _owed += static_cast<float>(settings.burst);
        }
        // A one-shot without a rate is finished after its burst; with a rate it goes on until
        // `duration`.
        _isEmitting = settings.loops || (settings.rate > 0 && _time < settings.duration);
    }
    // `_hasPlayed` spares an emitter that is still waiting for its first start.
    if (!_hasPlayed || !settings.destroysWhenDone || IsPlaying()) return;
    const auto family = Node().FindAllInChildren<ParticleEmitter>();
    if (std::none_of(family.begin(), family.end(), std::mem_fn(&ParticleEmitter::IsPlaying))) Node().Destroy();
}

void ParticleEmitter::Emit(int count) {
    const auto draw = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        // Equal slices of height cover equal areas of a sphere, so drawing the height evenly
        // spreads directions evenly instead of crowding them at the pole. A spread of 180 draws
        // from -1 to 1; a spread of 0 always gives 1, straight along the axis.
        const float height = _random.Range(std::cos(glm::radians(settings.spread)), 1.0f);
        const float bearing = _random.Range(0.0f, 2 * Math::Pi), reach = std::sqrt(1 - height * height);
        const Vec3 direction(reach * std::cos(bearing), height, reach * std::sin(bearing));

        Particle particle;
        for (int axis = 0; axis < 3; ++axis) particle.position[axis] = settings.area[axis] * _random.Range(-0.5f, 0.5f);
        particle.velocity = Math::FromToRotation(Math::Up, settings.direction) * direction * draw(settings.speed);
        // Particles that stay behind are stored in world space from birth, so later moves of the
        // object do not carry them along.
        if (!settings.followsObject) {
            particle.position = Node().TransformPoint(particle.position);
            particle.velocity = Node().Rotation() * particle.velocity;
        }
        if (!settings.colors.empty()) particle.color = settings.colors[_random.Range(0, Count(settings.colors))];
        particle.size = draw(settings.size);
        particle.lifetime = draw(settings.lifetime);
        particle.spin = _random.Range(-settings.spin, settings.spin);
        // A spin of 90 starts between -45 and 45 degrees; without spin the picture stays upright.
        particle.angle = settings.spin > 0 ? _random.Range(-settings.spin, settings.spin) / 2 : 0;
        _particles.push_back(particle);
    }
}

void ParticleEmitter::Move(float deltaTime) {
    if (_particles.empty()) return;
    const bool isLocal = settings.followsObject;
    // World up seen from the object, so that gravity still pulls down in the world when the object
    // is tilted.
    const Vec3 up = isLocal ? glm::inverse(Node().Rotation()) * Math::Up : Math::Up;
    const Vec3 center = isLocal ? Vec3(0) : Node().Position();
    const Quat orbit = Math::AngleAxis(settings.orbit * deltaTime, isLocal ? Math::Up : Node().Up());
    // Exponential decay makes two steps of 0.01 s slow a particle just as much as one of 0.02 s.
    const float slowing = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.velocity = particle.velocity * slowing - up * settings.gravity * deltaTime;
        // The orbit turns the position round `center` but leaves the velocity's direction alone.
        particle.position = center + orbit * (particle.position + particle.velocity * deltaTime - center);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}
