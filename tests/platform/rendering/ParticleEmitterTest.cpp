/*
 * Steps emitters through frames of 1/60 s and compares the live particles with what rate, burst
 * and lifetime predict. The second test drives a clone rather than the original, and holds it by a
 * Ref that turns false once the clone is gone.
 */
#include "platform/particles/ParticleEmitter.h"
#include "tests/support/EngineTest.h"

namespace {

using ParticleEmitterTest = EngineTest;

TEST_F(ParticleEmitterTest, StoppingLetsParticlesLiveAndClearingDoesNot) {
    SceneObject& object = SceneObject::Create("Steam");
    auto& steam = object.Add<ParticleEmitter>(ParticleSettings{.rate = 60, .loops = true, .playsOnActivation = true});
    RunFrames(10);
    steam.Stop();
    const std::size_t alive = steam.Particles().size();
    RunFrames(10);
    // Ten frames at 60 per second emit about ten particles, and nine leaves room for rounding.
    EXPECT_GE(alive, 9u);
    EXPECT_EQ(steam.Particles().size(), alive);
    steam.StopAndClear();
    EXPECT_FALSE(steam.IsPlaying());

    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(3);
    EXPECT_FALSE(steam.Particles().empty());
}

TEST_F(ParticleEmitterTest, AOneShotCloneBurstsWhereItIsPutAndGoesWhenItsLastEmitterIsDone) {
    SceneObject& object = SceneObject::Create("Hit");
    auto& original = object.Add<ParticleEmitter>(ParticleSettings{.burst = 5, .lifetime = {0.2f, 0.2f}});
    object.AddChild("Dust").Add<ParticleEmitter>(ParticleSettings{.burst = 2, .lifetime = {1, 1}});

    const Ref<ParticleEmitter> clone = original.Clone();
    clone->Play();
    // Moved after Play but before the first frame, so a burst emitted at the old place would fail
    // the check.
    clone->Node().SetPosition({7, 0, 0});
    RunFrames(1);
    ASSERT_EQ(clone->Particles().size(), 5u);
    EXPECT_NEAR(clone->Particles().front().position.x, 7, 0.1f);
    EXPECT_FALSE(original.IsPlaying());
    RunSeconds(0.7f);
    // The 0.2 s burst is over, but the child's particles live 1 s and hold the clone until then.
    EXPECT_TRUE(clone);
    RunSeconds(0.5f);
    EXPECT_FALSE(clone);
}

} // namespace
