/*
 * Plays bursts of particles and writes their arrivals into one string, a dot for each particle and
 * an exclamation mark for the last, so one comparison checks both number and order.
 */
#include "platform/canvas/CanvasParticles.h"
#include "tests/platform/canvas/CanvasTest.h"

namespace {

class CanvasParticlesTest : public CanvasTest {
protected:
    CanvasParticlesTest() {
        particles.OnParticleArrived += {this, [this] { heard += '.'; }};
        particles.OnLastParticleArrived += {this, [this] { heard += '!'; }};
    }

    CanvasParticles& particles = root->AddChild("Burst").Node().Add<CanvasParticles>();
    std::string heard;
};

} // namespace

TEST_F(CanvasParticlesTest, EveryParticleArrivesOnceAtAnyFrameRate) {
    // The last rate passes a whole burst in a single frame of 5 seconds, which must not lose or
    // merge arrivals.
    for (float frameSeconds : {1 / 240.0f, 1 / 30.0f, 5.0f}) {
        particles.Play(7, root->Node());
        EXPECT_EQ(heard, "");
        for (int frame = 0; frame < 1000; ++frame) Engine::RunFrame(frameSeconds);
        EXPECT_EQ(std::exchange(heard, {}), ".......!") << frameSeconds;
    }
}

TEST_F(CanvasParticlesTest, TheyArriveWhenHiddenAndWithTheAttractorGone) {
    SceneObject& attractor = root->AddChild("Counter").Node();
    particles.Play(3, attractor);
    attractor.Destroy();
    root->Node().SetActive(false);
    RunSeconds(3);
    EXPECT_EQ(heard, "...!");
}

TEST_F(CanvasParticlesTest, AHandlerMayStopAndReplayTheBurst) {
    particles.intervalSeconds = 0;
    particles.OnParticleArrived += {this, [this] {
                                        // The fixture's handler was added first, so the string is
                                        // already "." at the first arrival. The other four of the
                                        // old burst must not arrive: one dot and two new ones make
                                        // three.
                                        if (heard != ".") return;
                                        particles.StopAndClear();
                                        particles.Play(2, root->Node());
                                    }};
    particles.Play(5, root->Node());
    RunSeconds(3);
    EXPECT_EQ(heard, "...!");
}
