/*
 * Links a player on the object to a configuration handed over by the sound system. Registration
 * leads straight back here: the system calls SetConfig, which applies the volume and distances.
 * Playing before that is done tries to register again and makes no sound if there is still no
 * configuration.
 */
#include "foundation/sound/SFXAudioSource.h"

#include "foundation/extensions/SceneObjectExtension.h"
#include "foundation/logging/DTDebug.h"
#include "foundation/sound/SFXAudioConfig.h"
#include "foundation/sound/SFXSoundSystem.h"

void SFXAudioSource::WhenCreated() {
    Init();
}

void SFXAudioSource::WhenDestroyed() {
    if (_soundSystem) _soundSystem->UnregisterAudioSource(*this);
}

void SFXAudioSource::Init() {
    // Play and PlayLoop also come through here, since the sound system may not exist yet when this
    // object is created.
    if (_soundSystem || !SFXSoundSystem::Instance()) return;
    _audioSource = Node().Find<AudioSource>();
    // Both fields must be set before registering, because that call runs UpdateConfig, which needs
    // the player and asks the system for the volume.
    _soundSystem = SFXSoundSystem::Instance();
    _soundSystem->RegisterAudioSource(*this);
}

void SFXAudioSource::Play() {
    Init();
    if (_audioSource && _config) _audioSource->PlayOneShot(_config->AudioClip());
}

void SFXAudioSource::PlayLoop() {
    Init();
    if (!_audioSource || !_config) return;
    _audioSource->clip = _config->AudioClip();
    _audioSource->loop = true;
    _audioSource->Play();
}

void SFXAudioSource::Stop() {
    if (!_audioSource) return;
    _audioSource->clip = {};
    _audioSource->Stop();
}

void SFXAudioSource::UpdateConfig() {
    if (!_audioSource) {
        return DTDebug::Log("Can`t update config for " + SceneObjectExtension::GetSceneObjectPath(Node()) +
                                ", Audio Source component missing " + configName,
                            DTLogLayers::Audio);
    }
    if (!_config || !_soundSystem) return;

    if (audioType == SFXAudioType::Environmental) {
        _audioSource->rolloffMode = _config->rolloffMode;
        _audioSource->minDistance = _config->minDistance;
        _audioSource->maxDistance = _config->maxDistance;
    }
    // A player's volume of 0.6 and a configured 0.5 give 0.3.
    _audioSource->volume = _soundSystem->GetVolume(*this) * _config->volume;
}

void SFXAudioSource::SetAudioSource(AudioSource& player) {
    _audioSource = player;
    UpdateConfig();
}

void SFXAudioSource::SetConfig(const SFXAudioConfig& config) {
    _config = &config;
    UpdateConfig();
}
