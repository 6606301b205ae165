/// The player's settings and the tutorial's flags, in the key-value store.
#pragma once

#include "foundation/patterns/Observator.h"
#include "foundation/settings/KeyValueStorage.h"
#include "platform/scene/Component.h"

// Declared early because the observer's methods take a reference to it.
class SettingsDataProvider;

/// A stored value that is neither is passed on as it stands.
enum class TargetFPS { FPS30, FPS60 };

// A copy taken at the time of the call; later saves do not reach it.
struct SettingsData {
    float sensitivity = 0;
    float musicVolume = 0;
    float soundVolume = 0;
};

// Both methods have empty bodies, so an observer overrides just the one it needs.
class ISettingsDataProviderObserver {
public:
    virtual ~ISettingsDataProviderObserver() = default;

    virtual void SettingsDataProviderOnSoundVolumeChanged(SettingsDataProvider& /*provider*/, float /*newVolume*/) {}
    virtual void SettingsDataProviderOnMusicVolumeChanged(SettingsDataProvider& /*provider*/, float /*newVolume*/) {}
};

class SettingsDataProvider final : public Component, public Observable<ISettingsDataProviderObserver> {
public:
    // These names are the link to values saved by earlier runs. After a rename the old value is no
    // longer found and the default takes its place.
    static constexpr const char* SensitivityKey = "Sensitivity";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr const char* TargetFPSKey = "TargetFPS";
    static constexpr const char* TutorialKey = "Tutorial";
    static constexpr const char* TutorialPassedInitFightKey = "TutorialPassedInitFight";
    // The first read writes these into the store, so a changed default takes effect only where the
    // key is still missing.
    static constexpr float DefaultSensitivity = 0.15f;
    static constexpr float DefaultMusicVolume = 0.07f;
    static constexpr float DefaultSoundVolume = 0.6f;

    SettingsData GetSettingsData() const;
    // Unlike the two volume setters, this one notifies nobody.
    void SaveSensitiveData(float value);
    void SaveMusicVolume(float value);
    void SaveSoundVolume(float value);

    TargetFPS GetFPS() const;
    void SetFPS(TargetFPS fps);

    bool IsTutorialCompleted() const;
    void SetTutorialCompleted();
    bool GetTutorialPassedInitFight() const;
    void SetTutorialPassedInitFight();

private:
    KeyValueStorage _storage;
};
