/*
 * Maps each setting to a key in the store and keeps no copy, so every read goes to the store.
 * Saving a volume also tells the observers, while sensitivity, frame rate and the tutorial flags
 * are saved silently. The tutorial flags can only be set here, not cleared.
 */
#include "foundation/settings/SettingsDataProvider.h"

SettingsData SettingsDataProvider::GetSettingsData() const {
    return {_storage.GetFloat(SensitivityKey, DefaultSensitivity),
            _storage.GetFloat(MusicVolumeKey, DefaultMusicVolume),
            _storage.GetFloat(SoundVolumeKey, DefaultSoundVolume)};
}

void SettingsDataProvider::SaveSensitiveData(float value) {
    _storage.SetFloat(SensitivityKey, value);
}

void SettingsDataProvider::SaveMusicVolume(float value) {
    _storage.SetFloat(MusicVolumeKey, value);
    // The value is stored before the call, so an observer that reads the settings back gets the
    // new one.
    _observator.Notify(&ISettingsDataProviderObserver::SettingsDataProviderOnMusicVolumeChanged, *this, value);
}

void SettingsDataProvider::SaveSoundVolume(float value) {
    _storage.SetFloat(SoundVolumeKey, value);
    _observator.Notify(&ISettingsDataProviderObserver::SettingsDataProviderOnSoundVolumeChanged, *this, value);
}

TargetFPS SettingsDataProvider::GetFPS() const {
    // The enum's position is what is stored, 0 for FPS30 and 1 for FPS60, so reordering the enum
    // would change the meaning of saved values.
    return static_cast<TargetFPS>(_storage.GetInt(TargetFPSKey, static_cast<int>(TargetFPS::FPS30)));
}

void SettingsDataProvider::SetFPS(TargetFPS fps) {
    _storage.SetInt(TargetFPSKey, static_cast<int>(fps));
}

bool SettingsDataProvider::IsTutorialCompleted() const {
    return _storage.GetBool(TutorialKey, false);
}

void SettingsDataProvider::SetTutorialCompleted() {
    _storage.SetBool(TutorialKey, true);
}

bool SettingsDataProvider::GetTutorialPassedInitFight() const {
    return _storage.GetBool(TutorialPassedInitFightKey, false);
}

void SettingsDataProvider::SetTutorialPassedInitFight() {
    _storage.SetBool(TutorialPassedInitFightKey, true);
}
