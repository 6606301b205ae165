/*
 * Mirrors the mixer's voices in OpenAL. Each Update deletes the sources of voices that are gone,
 * then creates or adjusts one source per remaining voice, matched by id. The mixer stays in charge
 * of gain, direction and when a sound ends. With no device, Update does nothing and Listen returns
 * silence.
 */
#include "platform/audio/Speakers.h"

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"

struct Speakers::Device {
    // The order matters: a buffer cannot be deleted while a source uses it, a context should not
    // be current when destroyed, and a device closes only once its context is gone.
    ~Device() {
        for (const auto& [id, source] : sources) alDeleteSources(1, &source);
        for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    // Clips of one name share a buffer, filled at first use and kept until the device goes.
    ALuint BufferOf(const AudioClip& clip) {
        const auto [entry, isNew] = buffers.try_emplace(clip.Name());
        if (isNew) {
            const std::span<const float> samples = clip.Samples();
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(samples.size_bytes()), AudioClip::SampleRate);
        }
        return entry->second;
    }

    void Follow(const AudioMixer& mixer, const Voice& voice) {
        const auto [entry, isNew] = sources.try_emplace(voice.id);
        ALuint& source = entry->second;
        if (isNew) {
            alGenSources(1, &source);
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
        }
        // The library's space is right-handed.
        const Vec3 direction = mixer.DirectionOf(voice);
        // OpenAL's listener is left at the origin, facing -z, so a direction in our listener's
        // space serves as a position.
        alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
        alSourcef(source, AL_GAIN, mixer.GainOf(voice));
        alSourcef(source, AL_PITCH, voice.source->pitch);
        alSourcei(source, AL_LOOPING, voice.IsLooping());

        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (mixer.isPaused && state == AL_PLAYING) alSourcePause(source);
        // A voice started during a pause stays in its initial state until the pause ends. A
        // stopped source is left alone, or a sound that ended a little before the mixer's count
        // would play again.
        if (!mixer.isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    }

    ALCdevice* handle;
    ALCcontext* context;
    std::map<std::string, ALuint> buffers;
    std::map<std::uint64_t, ALuint> sources;
};

Speakers::Speakers(Output output) {
    // Stereo floats, so that each rendered frame fills one Vec2 in Listen. The closing 0 ends the
    // list.
    constexpr ALCint inMemory[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   AudioClip::SampleRate,
                                   0};
    ALCdevice* handle = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handle) return;
    ALCcontext* context = alcCreateContext(handle, output == Output::Memory ? inMemory : nullptr);
    if (!context) {
        alcCloseDevice(handle);
        return;
    }
    // Has to come before any `al` call, since those act on the current context.
    alcMakeContextCurrent(context);
    // The mixer works out the fading with distance.
    alDistanceModel(AL_NONE);
    _device.reset(new Device{handle, context});
}

// Defined here because the unique_ptr needs the whole of Device to delete it.
Speakers::~Speakers() = default;

void Speakers::Update() {
    if (!_device) return;
    const AudioMixer& mixer = Engine::Get<AudioMixer>();
    std::erase_if(_device->sources, [&](const auto& entry) {
        const auto voice = std::ranges::find(mixer.voices, entry.first, &Voice::id);
        const bool hasEnded = voice == mixer.voices.end() || !voice->source;
        if (hasEnded) alDeleteSources(1, &entry.second);
        return hasEnded;
    });
    for (const Voice& voice : mixer.voices) {
        // A voice can outlast its source until the mixer next advances, and Follow reads through
        // the source.
        if (voice.source) _device->Follow(mixer, voice);
    }
}

std::vector<Vec2> Speakers::Listen(float seconds) {
    std::vector<Vec2> samples(static_cast<std::size_t>(seconds * AudioClip::SampleRate));
    // The count is in left and right pairs, not floats: half a second is 11025.
    if (_device) alcRenderSamplesSOFT(_device->handle, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}
