/*
 * Drives the state machine, the observer list and the update hub with states that write each call
 * they get into one shared string. A test then compares the whole string, so a missing, doubled or
 * misplaced call shows as surely as a wrong final state. The callbacks of a state reach back into
 * the machine or the list while it is still at work, which is how the nested cases come about. The
 * last test swaps this string for counters of frames across a reload of a scene.
 */
#include <gmock/gmock.h>

#include "foundation/patterns/Observator.h"
#include "foundation/patterns/StateMachine.h"
#include "foundation/patterns/UpdateHandler.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using Patterns = EngineTest;
using Machine = StateMachine<IState>;

// Keeps a reference to the string of calls, so the string has to be declared before the state and
// outlive it.
struct PlainState : Object, IState {
    PlainState(std::string name, std::string& calls) : name(std::move(name)), calls(calls) {}

    void Note(const char* call) { calls += name + "." + call + " "; }
    void OnEnter() override {
        Note("enter");
        onEnter();
    }
    void OnExit() override {
        Note("exit");
        // The callback is taken out before it runs. It may change the state again and so bring a
        // second exit of this same state, which then finds nothing to call instead of recursing
        // without end.
        std::exchange(onExit, nullptr)();
    }

    std::string name;
    std::string& calls;
    Callback<> onEnter;
    Callback<> onExit;
};

struct HardyState final : PlainState, IDialogueSuspendable, ICombatSuspendable, IRehabTerminable {
    using PlainState::PlainState;

    void OnSuspendedWithDialogue() override { Note("talk"); }
    void OnRecievedResultsFromDialogue(const DialogueData*, const DialogueOption*) override { Note("talked"); }
    void OnSuspendWithCombat() override { Note("fight"); }
    void OnContinueAfterCombat() override { Note("fought"); }
    void OnRehabTerminate() override { Note("rehab"); }
};

TEST_F(Patterns, EveryPathOfTheStateMachineCallsInItsOrder) {
    using State = Machine::State;
    // Each row gives a path and the calls it must bring when a is plain and when it is hardy.
    // State b is plain in both columns, so it is entered and exited even where a is only
    // suspended.
    const struct {
        void (*path)(Machine&, State a, State b);
        const char* fromPlain;
        const char* fromHardy;
    } cases[] = {
        {[](Machine& m, State, State b) { m.ChangeState(b); }, "a.exit b.enter ", "a.exit b.enter "},
        {[](Machine& m, State, State) { m.Stop(), m.Stop(), m.Pause(), m.Continue(); }, "a.exit ", "a.exit "},
        {[](Machine& m, State, State) { m.Pause(), m.Continue(); }, "a.exit a.enter ", "a.exit a.enter "},
        {[](Machine& m, State, State) { m.Pause(), m.Stop(); }, "a.exit a.exit ", "a.exit a.exit "},
        {[](Machine& m, State a, State b) {
             m.TryChangeForDialogueSuspandableState(b), m.TryRecoverForDialogueResults(a, nullptr, nullptr);
         },
         "a.exit b.enter b.exit a.enter ", "a.talk b.enter b.exit a.talked "},
        {[](Machine& m, State a, State b) { m.TryChangeForCombatSuspandableState(b), m.TryRecoverForCombat(a); },
         "a.exit b.enter b.exit a.enter ", "a.fight b.enter b.exit a.fought "},
        {[](Machine& m, State, State b) { m.TryChangeForRehabilitationState(b); }, "a.exit b.enter ",
         "a.rehab a.exit b.enter "},
    };
    for (const auto& expected : cases) {
        for (bool isHardy : {false, true}) {
            std::string calls;
            Machine machine;
            const State a = isHardy ? Make<HardyState>("a", calls) : Make<PlainState>("a", calls);
            machine.ChangeState(a);
            // Drops the "a.enter " of the setup, so that the rows list only what the path itself
            // calls.
            calls.clear();
            expected.path(machine, a, Make<PlainState>("b", calls));
            EXPECT_EQ(calls, isHardy ? expected.fromHardy : expected.fromPlain);
        }
    }
}

TEST_F(Patterns, AChangeMadeOnEntryStandsAndOneMadeOnExitIsOverwritten) {
    std::string calls;
    Machine machine;
    const auto state = [&](const char* name) { return Make<PlainState>(name, calls); };
    const auto a = state("a"), b = state("b"), d = state("d");
    a->onEnter = {this, [&] { machine.ChangeState(b); }};
    machine.ChangeState(a);
    EXPECT_EQ(machine.CurrentState(), b);

    b->onExit = {this, [&] { machine.ChangeState(state("c")); }};
    machine.ChangeState(d);
    EXPECT_EQ(machine.CurrentState(), d);
    // The change to d exits b, whose callback asks for c: b is exited a second time and c entered.
    // Then the outer change goes on and enters d without exiting c.
    EXPECT_EQ(calls, "a.enter a.exit b.enter b.exit b.exit c.enter d.enter ");
}

TEST_F(Patterns, ObserversAreListedOnceAndToldEvenIfRemovedMeanwhile) {
    std::string calls;
    PlainState a("a", calls), b("b", calls);
    Observator<IState> observers;
    a.onEnter = {this, [&] { observers.RemoveObserver(&b); }};
    // a is added twice but told once.
    for (IState* observer : {&a, &b, &a}) observers.AddObserver(observer);
    observers.Notify(&IState::OnEnter);
    EXPECT_EQ(calls, "a.enter b.enter ");
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "a duplicate is silent, as is the whole debug log";

    observers.RemoveObserver(&b);
    // Notify already took b off the list through the callback of a, so this second removal is the
    // one reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("PlainState is not in the list of observers")));
}

TEST_F(Patterns, TheHubOutlivesASceneButTheScenesSubscribersDoNot) {
    int sceneTicks = 0;
    int lastingTicks = 0;
    Scene::Register("Level", [] { SceneObject::Create("Root").AddChild("Hub").Add<UpdateHandler>(); });
    Scene::LoadNow("Level");
    UpdateHandler::OnUpdate += {&SceneObject::Create("Subscriber"), [&] { ++sceneTicks; }};
    UpdateHandler::OnUpdate += {this, [&] { ++lastingTicks; }};
    Scene::Load("Level");
    RunFrames(3);
    // The load takes effect after the first of the three frames: the subscriber in the old scene
    // counts that one, while the test's own counts all three.
    EXPECT_EQ(sceneTicks, 1);
    EXPECT_EQ(lastingTicks, 3);
    EXPECT_EQ(Scene::FindAll<UpdateHandler>().size(), 1u);
}

} // namespace
