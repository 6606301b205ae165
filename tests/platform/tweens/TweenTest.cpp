/*
 * Runs tweens on one float and checks its value at chosen times, with callbacks that append
 * letters to show their order. Single tweens cover easing, killing and completing, and sequences
 * nest them with delays, callbacks and loops. Tweens and callbacks are tied to the fixture, which
 * also owns the value they change.
 */
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Tween To(float end, float seconds) {
        return Tweens::To(
            this, [this] { return _value; }, [this](float value) { _value = value; }, end, seconds);
    }

    Callback<> Note(const std::string& note) {
        return {this, [this, note] { _notes += note; }};
    }

    float _value = 0;
    std::string _notes;
};

TEST_F(TweenTest, EasesOutByDefaultAndFollowsACurvePastItsEnd) {
    To(4, 1);
    RunSeconds(0.5f);
    // The default ease has covered three quarters of the way at half time, 0.75 * 4 = 3, where a
    // linear one would give 2.
    EXPECT_NEAR(_value, 3, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(_value, 4);

    To(10, 1).SetRelative().SetEase(Curve{{{0, 0}, {0.5f, 1.5f}, {1, 1}}});
    RunSeconds(0.5f);
    // Relative means 10 on top of the present 4, and the curve stands at 1.5 halfway: 4 + 1.5 * 10
    // = 19.
    EXPECT_NEAR(_value, 19, 1e-2f);
}

TEST_F(TweenTest, EveryEaseIsContinuousFromZeroToOne) {
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        // Compares both sides of the middle, where an ease made of two halves could jump.
        EXPECT_NEAR(Eased(ease, 0.49999f), Eased(ease, 0.50001f), 0.02f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.99999f), 1, 0.01f) << EnumName(ease);
    }
}

TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
    const Tween killed = To(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete ")).OnKill(Note("kill "));
    RunSeconds(0.5f);
    killed.Kill();
    // A killed tween ignores this: the value stays at 5 and no "complete " is noted.
    killed.Complete();
    RunSeconds(1);
    EXPECT_NEAR(_value, 5, 1e-3f);
    EXPECT_EQ(_notes, "kill ");

    To(20, 1).OnComplete(Note("complete ")).OnKill(Note("kill ")).Complete();
    EXPECT_EQ(_value, 20);
    // The first "kill " is from the tween above. Completing notes "complete " and then "kill ",
    // both within the call.
    EXPECT_EQ(_notes, "kill complete kill ");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrames) {
    // Short frames pass the steps one by one, while a frame of 0.3 s spans the whole sequence, and
    // the order must be the same.
    for (float frame : {0.01f, 0.3f}) {
        _value = 0;
        _notes.clear();
        // The relative step must read its start when its turn comes: 5 + 1 = 6. Read while the
        // sequence is being built, it would start from 0.
        const Sequence inner = Tweens::NewSequence(this).AppendInterval(0.1f).Append(To(1, 0.1f).SetRelative());
        inner.OnComplete(Note("d"));
        const Sequence outer = Tweens::NewSequence(this)
                                   .Append(To(5, 0.1f).OnComplete(Note("b")))
                                   .Join(Tweens::DelayedCall(0.1f, Note("c")))
                                   .InsertCallback(0.05f, Note(""))
                                   .Append(inner)
                                   .AppendCallback(Note("e"));
        outer.OnStart(Note("a")).OnComplete(Note("f"));
        // 0.1 for the first tween and the delay joined to it, then 0.2 for the inner sequence.
        // Callbacks take no time.
        EXPECT_NEAR(outer.Duration(), 0.3f, 1e-6f);
        while (outer.IsActive()) Engine::RunFrame(frame);
        EXPECT_EQ(_notes, "abcdef");
        EXPECT_EQ(_value, 6) << "a child reads its start value when it starts";
    }
}

TEST_F(TweenTest, AnEmptySequenceCompletesAndACallbackMayKillItsOwn) {
    Tweens::NewSequence(this).OnComplete(Note("empty "));
    const Sequence sequence = Tweens::NewSequence(this);
    sequence
        .AppendCallback({this,
                         [&] {
                             // Killing the sequence from its own callback drops the later callback
                             // and the completion, but a tween started here still runs.
                             sequence.Kill();
                             Tweens::DelayedCall(0, Note("started"));
                         }})
        .AppendCallback(Note("never"))
        .OnComplete(Note("never"));
    RunFrames(3);
    EXPECT_EQ(_notes, "empty started");
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    Tweens::NewSequence(this).Append(To(2, 1).SetEase(Ease::Linear)).AppendCallback(Note("x")).SetLoops(2);
    RunSeconds(1.25f);
    // A quarter into the second pass, 0.25 * 2 = 0.5, so the restart went back to 0 and not on
    // from 2.
    EXPECT_NEAR(_value, 0.5f, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(_notes, "xx");

    To(4, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    RunSeconds(1.25f);
    // From 2 to 4 in the first second, then a quarter of the way back: 4 - 0.25 * 2 = 3.5.
    EXPECT_NEAR(_value, 3.5f, 1e-3f);
}

TEST_F(TweenTest, OnlyRealTimeDelaysRunWhileTimeStands) {
    Time::SetScale(0);
    Tweens::DelayedCall(0.1f, Note("game"));
    Tweens::DelayedCall(0.1f, Note("real")).InRealTime();
    RunSeconds(1);
    EXPECT_EQ(_notes, "real");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    SceneObject& object = SceneObject::Create("Object");
    object.SetPosition({1, 2, 3});
    Tweens::PunchScale(object, Vec3(0.5f), 0.5f);
    Tweens::ShakePosition(object, Vec3(1), 0.5f);
    RunFrames(2);
    // After two frames, 1/30 s, both effects must already be clearly visible.
    EXPECT_GT(object.LocalScale().x, 1.2f);
    EXPECT_GT(glm::distance(object.Position(), Vec3(1, 2, 3)), 0.2f);
    RunSeconds(0.5f);
    // Compared exactly, since a small remainder would add up over repeated effects.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.Position(), Vec3(1, 2, 3));
}

} // namespace
