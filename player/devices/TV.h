/// A television: off, showing noise, or playing a disc's pictures one after another with its sound.
#pragma once

#include "platform/rendering/Material.h"
#include "player/objects/Disc.h"

class MeshRenderer;
class ParticleEmitter;

class TV final : public Component {
public:
    Required<MeshRenderer> mesh{"mesh"};
    Material offMaterial;
    Material noiseMaterial;
    Required<ParticleEmitter> effect{"effect"};
    /// Seconds for each picture.
    float switchInterval = 3;
    std::vector<SFXAudioSource*> filmAudioSources;
    std::vector<SFXAudioSource*> gameAudioSources;

    Event<> OnMediaFinished;

    void PlayNoise();
    void PlayMedia(const MediaConfig& config, DiscType discType);
    void Stop();

private:
    void EachFrame(float deltaTime) override;

    /// Set while playing.
    const MediaConfig* _config = nullptr;
    float _timer = 0;
    int _currentIndex = 0;
    std::vector<SFXAudioSource*> _audioSources;
};
