/*
 * Checks sound by listening: the Speakers object is set up to write to memory, and the tests
 * compare how loud the result is. A test changes the source or the listener and then calls
 * Loudness, which runs a frame, updates the speakers and measures what they play.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Speakers.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineTest.h"

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Spawn<AudioListener>();
        _source.clip = AudioClip::Named("Shower");
        _source.loop = true;
    }

    /// How loud the left and right speakers are, once a change has settled.
    Vec2 Loudness() {
        RunFrames();
        _speakers.Update();
        // The first 0.1 seconds are thrown away, so the tail of the earlier sound isn't measured.
        _speakers.Listen(0.1f);
        const std::vector<Vec2> samples = _speakers.Listen(0.2f);
        Vec2 power{0};
        for (Vec2 sample : samples) power += sample * sample;
        // The root mean square of each channel: x is left, y is right.
        return glm::sqrt(power / static_cast<float>(samples.size()));
    }

    bool IsAudible() { return glm::length(Loudness()) > 1e-3f; }

    Speakers _speakers{Speakers::Output::Memory};
    AudioSource& _source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ALoopIsHeardUnlessItIsMutedPausedOrStopped) {
    EXPECT_FALSE(IsAudible());
    _source.Play();
    RunSeconds(5);
    EXPECT_TRUE(IsAudible());

    const std::function<void(bool)> silencers[] = {[&](bool on) { _source.mute = on; }, AudioListener::SetPaused,
                                                   [](bool on) { AudioListener::SetVolume(on ? 0 : 1); },
                                                   [&](bool on) { on ? _source.Stop() : _source.Play(); }};
    // Each silencer is undone before the next, so a silent result can come only from the one being
    // tried.
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_FALSE(IsAudible());
        silence(false);
        EXPECT_TRUE(IsAudible());
    }
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    _source.isSpatial = true;
    _source.Node().SetPosition({2, 0, 0});
    _source.Play();
    const Vec2 close = Loudness();
    EXPECT_GT(close.y, 2 * close.x);
    _source.Node().SetPosition({16, 0, 0});
    EXPECT_LT(Loudness().y, close.y / 2);
    _source.Node().SetPosition({21, 0, 0});
    EXPECT_FALSE(IsAudible());
}

TEST_F(AudioTest, AOneShotPlaysOnAnInactiveObjectAndEndsByItself) {
    _source.Node().SetActive(false);
    // An empty clip must leave the source idle rather than playing nothing.
    _source.PlayOneShot({});
    EXPECT_FALSE(_source.IsPlaying());
    _source.PlayOneShot(AudioClip::Named("Level Up"));
    EXPECT_TRUE(IsAudible());
    RunSeconds(2);
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioTest, EveryRecipeGivesASoundThatIsNeitherFaintNorClipped) {
    for (const std::string& file : Assets::List("sounds")) {
        const Json recipes = Assets::ReadJson(file);
        for (const Json::Member& recipe : recipes.Members()) {
            // The recipes are read from the assets, so a new one is held to these limits without a
            // change here.
            EXPECT_THAT(std::ranges::max(AudioClip::Named(recipe.name).Samples()),
                        testing::AllOf(testing::Gt(0.04f), testing::Lt(0.95f)))
                << recipe.name;
        }
    }
}

} // namespace
