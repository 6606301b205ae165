/*
 * Checks what settings leave in the key storage and how sound sources take their volume and clip
 * from configs. The settings tests write through the providers, restart the engine and then read
 * the raw keys, so that they see what was stored. The sound tests spawn a system or service around
 * a small set of configs and look at the audio sources it drives.
 */
#include <gmock/gmock.h>

#include "foundation/data/GameDataController.h"
#include "foundation/settings/CookDataProvider.h"
#include "foundation/sound/AudioService.h"
#include "foundation/sound/SFXAudioConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "foundation/sound/SFXSoundSystem.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/StoredKeys.h"
#include "tests/support/EngineTest.h"

namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, GettersStoreTheirDefaultsAndSettersSurviveARestart) {
    auto& settings = Spawn<SettingsDataProvider>();
    settings.GetSettingsData();
    EXPECT_EQ(settings.GetFPS(), TargetFPS::FPS30);
    EXPECT_FALSE(settings.IsTutorialCompleted());
    EXPECT_FALSE(CookDataProvider().IsCookRented());
    settings.SetTutorialPassedInitFight();

    RestartEngine();
    EXPECT_EQ(StoredKeys::GetFloat("Sensitivity"), 0.15f);
    EXPECT_EQ(StoredKeys::GetFloat("MusicVolume"), 0.07f);
    EXPECT_EQ(StoredKeys::GetFloat("SoundVolume"), 0.6f);
    // The fallback of -1 tells a stored 0 from a key that was never written, so this proves that
    // the getters above stored their defaults.
    for (const char* key : {"TargetFPS", "Tutorial", "CookAvailableDaysCount"})
        EXPECT_EQ(StoredKeys::GetInt(key, -1), 0) << key;
    EXPECT_EQ(StoredKeys::GetInt("TutorialPassedInitFight"), 1);

    CookDataProvider cook;
    cook.RentCook(3);
    // Renting again sets the days to 3 rather than adding to them: 3, not 6, and one day less
    // leaves 2.
    cook.RentCook(3);
    cook.DecreaseCookAvailableDays();
    EXPECT_EQ(StoredKeys::GetInt("CookAvailableDaysCount"), 2);
}

TEST_F(SettingsTest, AMomentKeepsItsKind) {
    KeyValueStorage storage;
    const StoredDateTime moment{638'000'000'000'000'000, StoredDateTime::Kind::Local};
    storage.SetDateTime("Moment", moment);

    // The kind is held in the top bits of the number. For Local the highest bit is set, so as a
    // signed value the text is 638000000000000000 minus 2^63.
    EXPECT_EQ(storage.GetString("Moment"), "-8585372036854775808");
    EXPECT_EQ(storage.GetDateTime("Moment", {}), moment);
}

TEST_F(SettingsTest, TheWipeTakesEveryKeyAndSave) {
    GameDataController::SkipTutorial();
    KeyValueStorage().SetInt("FIRST_OPEN", 1);
    DataFiles::Write("SuitsData.json", "{}");

    GameDataController::ClearAllData();

    RestartEngine();
    EXPECT_FALSE(StoredKeys::Has("Tutorial") || StoredKeys::Has("FIRST_OPEN") || DataFiles::Exists("SuitsData.json"));
}

class SoundTest : public EngineTest {
protected:
    SFXSoundSystem& AddSystem() {
        return Spawn<SFXSoundSystem>([this](SFXSoundSystem& system) {
            system.mainThemeAudioSource = system.Node().Add<AudioSource>();
            system.configsSet = &set;
        });
    }

    SFXAudioSource& AddSource(const char* name, SFXAudioType type) {
        return Spawn<SFXAudioSource>([&](SFXAudioSource& source) {
            source.Node().Add<AudioSource>();
            source.configName = name;
            source.audioType = type;
        });
    }

    // Systems get a pointer to this set, so a test that needs other configs changes it before
    // AddSystem.
    SFXConfigsSet set{{{.configName = "Coin", .clip = AudioClip::Named("Coin"), .volume = 0.8f, .maxDistance = 9}}};
};

TEST_F(SoundTest, SourcesFollowThePlayersVolumes) {
    SFXSoundSystem& system = AddSystem();
    auto& settings = Spawn<SettingsDataProvider>();
    const auto& player = AddSource("Coin", SFXAudioType::Environmental).Node().Get<AudioSource>();
    AddSource("Coin", SFXAudioType::MainTheme);
    // Before Init the source has its distance from the config but stays silent, as no player
    // volume is known yet.
    EXPECT_EQ(player.volume, 0);
    EXPECT_EQ(player.maxDistance, 9);

    system.Init(settings);
    // The player's volume is multiplied by the config's: 0.6 * 0.8 = 0.48 for sounds and 0.07 *
    // 0.8 = 0.056 for the main theme.
    EXPECT_FLOAT_EQ(player.volume, 0.6f * 0.8f);
    EXPECT_FLOAT_EQ(system.mainThemeAudioSource->volume, 0.07f * 0.8f);

    settings.SaveSoundVolume(0.5f);
    settings.SaveMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(player.volume, 0.4f);
    // A saved music volume reaches the main theme as it is, without the config's 0.8, unlike the
    // sound volume above, where 0.5 * 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(system.mainThemeAudioSource->volume, 0.25f);
}

TEST_F(SoundTest, TheFirstSystemStaysAndAnUnknownNameIsSilent) {
    // The second Coin has no clip. Spawning the system reports the duplicate, and the loop below
    // shows that Coin still plays.
    set.configs.push_back({.configName = "Coin"});
    SFXSoundSystem& system = AddSystem();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Coin is duplicated in SXF Config Set")));
    const Ref<SFXSoundSystem> second = AddSystem();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(SFXSoundSystem::Instance(), &system);

    for (const char* name : {"Coin", "Unknown"}) {
        SFXAudioSource& source = AddSource(name, SFXAudioType::GUI);
        const auto& player = source.Node().Get<AudioSource>();
        source.PlayLoop();
        EXPECT_EQ(player.IsPlaying(), source.configName == "Coin");
        source.Stop();
        EXPECT_FALSE(player.IsPlaying() || player.clip);
    }
}

TEST_F(SoundTest, AStoppableSoundReplacesItsEarlierSelf) {
    auto& service = Spawn<Audio::AudioService>([](Audio::AudioService& made) {
        made.mainThemeAudioSource = made.uiAudioSource = made.Node().Add<AudioSource>();
        // With the service's own node as the container, the players made for stoppable sounds can
        // be counted as its children.
        made.stoppableUIAudioSourcesContainer = made.Node();
        made.configs = {{"Coin", AudioClip::Named("Coin"), 1}};
    });
    service.PlayUISound("Coin", true);
    service.PlayUISound("Coin", true, true);
    RunFrames();

    ASSERT_EQ(service.Node().Children().size(), 1u);
    // The surviving player loops, so it belongs to the second call, which passed true as its last
    // argument.
    EXPECT_TRUE(service.Node().Children()[0]->Get<AudioSource>().loop);
}

} // namespace
