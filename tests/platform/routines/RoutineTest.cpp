/*
 * Drives coroutines of a small owner object through frames and reads the text they append, whose
 * order shows which wait ended first. The waits cover conditions, game time, real time and other
 * routines, and the last tests follow cancellation and exceptions up the chain of awaiters.
 */
#include <gmock/gmock.h>

#include "platform/core/Make.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Worker final : Object {
    template <class Wait>
    Routine After(Wait wait, std::string note) {
        co_await wait;
        if (note == "fail") throw std::runtime_error("it failed");
        notes += note;
    }

    Routine Catching(Routine awaited) {
        try {
            co_await awaited;
        } catch (const std::exception& error) {
            notes += error.what();
        }
    }

    Routine StopSelf() {
        co_await NextFrame();
        // Stop does not cut the running code short: the next line still runs, and the routine ends
        // at the following co_await.
        self.Stop();
        notes += "runs on";
        co_await NextFrame();
        notes += " too far";
    }

    std::string notes;
    Routine self;
};

class Routines : public EngineTest {
protected:
    Worker _worker;
};

TEST_F(Routines, WaitForGameTimeRealTimeOrAConditionAndOtherwiseFinishInsideTheCall) {
    bool isOpen = false;
    // The condition already holds, so the routine ends within the call and notes "now " before any
    // frame.
    EXPECT_FALSE(_worker.After(Until([] { return true; }), "now ").IsRunning());
    _worker.After(Until([&] { return isOpen; }), "open ");
    _worker.After(Seconds(0.5f), "game ");
    _worker.After(RealSeconds(0.5f), "real ");

    Time::SetScale(0);
    // At scale 0 only the real-time wait advances: 29 frames are 0.483 s, and the 30th completes
    // 0.5 s.
    RunFrames(29);
    EXPECT_EQ(_worker.notes, "now ");
    RunFrames(1);
    isOpen = true;
    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_EQ(_worker.notes, "now real open game ");
}

TEST_F(Routines, AChainOfAwaitersUnwindsInOneFrame) {
    _worker.After(_worker.After(_worker.After(NextFrame(), "a"), "b"), "c");
    RunFrames();
    EXPECT_EQ(_worker.notes, "abc");
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
    _worker.self = _worker.StopSelf();
    RunFrames(3);
    EXPECT_EQ(_worker.notes, "runs on");
}

TEST_F(Routines, LosingTheOwnerCancelsItAndQuietlyItsAwaiters) {
    auto other = Make<Worker>();
    const Routine orphan = other->After(Seconds(1), "never");
    const Routine uncaught = _worker.After(orphan, "never");
    // Cancellation reaches this awaiter as an exception whose text it notes, while the uncaught
    // awaiter just ends.
    _worker.Catching(orphan);
    other = nullptr;
    RunFrames(3);
    EXPECT_FALSE(uncaught.IsRunning());
    EXPECT_EQ(_worker.notes, Cancelled().what());
}

TEST_F(Routines, AnErrorReachesWhoeverAwaitsOrElseTheLog) {
    _worker.Catching(_worker.After(NextFrame(), "fail"));
    RunFrames();
    EXPECT_EQ(_worker.notes, "it failed");
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // The outer routine does not catch, and nobody awaits it, so the error goes to the log once
    // and "never" is not noted.
    _worker.After(_worker.After(NextFrame(), "fail"), "never");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("it failed"));
}

} // namespace
