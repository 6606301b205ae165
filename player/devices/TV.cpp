/*
 * Steps a screen through a disc's pictures on a timer while the chosen sound loops. PlayMedia sets
 * the configuration without which EachFrame does nothing, and the last picture ends in Stop and
 * then OnMediaFinished.
 */
#include "player/devices/TV.h"

#include "foundation/config/production/MediaConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/rendering/MeshRenderer.h"

void TV::PlayNoise() {
    effect->Play();
    mesh->SetMaterial(noiseMaterial);
}

void TV::PlayMedia(const MediaConfig& config, DiscType discType) {
    // What comes on while something else plays starts from its own first picture, with its own sound alone.
    for (SFXAudioSource* source : _audioSources) source->Stop();
    _timer = 0;
    _currentIndex = 0;
    // Kept as a pointer, so the configuration must outlive the playback.
    _config = &config;
    _audioSources = discType == DiscType::Game ? gameAudioSources : filmAudioSources;
    for (SFXAudioSource* source : _audioSources) source->PlayLoop();
    mesh->SetMaterial(config.materials.at(_currentIndex));
}

void TV::Stop() {
    _config = nullptr;
    _timer = 0;
    _currentIndex = 0;
    for (SFXAudioSource* source : _audioSources) source->Stop();
    effect->Stop();
    mesh->SetMaterial(offMaterial);
}

void TV::EachFrame(float deltaTime) {
    if (!_config) return;
    _timer += deltaTime;
    if (_timer < switchInterval) return;
    _timer = 0;
    // With three pictures the index goes 0, 1, 2, and the third switch finds 3 and ends the
    // playback.
    if (++_currentIndex < Count(_config->materials)) return mesh->SetMaterial(_config->materials[_currentIndex]);
    // Stop comes first, so that a listener may start another disc without having it switched off
    // again.
    Stop();
    OnMediaFinished();
}
