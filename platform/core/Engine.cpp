/*
 * Drives the program through its frames in a fixed order and keeps the static state behind that:
 * an event for each phase, the exception count and the shutdown actions. The constructor resets
 * the clock and the count before the scene graph is made. `RunFrame` mixes scene updates with
 * phases, and the destructor takes the scene and the systems down again.
 */
#include "platform/core/Engine.h"

#include <array>
#include <chrono>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/DataFiles.h"

namespace {

// Indexed by the phase's number, so `EndOfFrame` must stay the last phase.
std::array<Event<float>, static_cast<int>(FramePhase::EndOfFrame) + 1> phases;
Event<const std::exception&> onException;
std::vector<void (*)()> shutdownActions;
int exceptionCount = 0;
bool isRunning = false;

void Run(FramePhase phase, float deltaTime) {
    Engine::Guard([&] { Engine::On(phase)(deltaTime); });
}

double MachineUnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

Engine::Engine(const EngineOptions& options) {
    if (isRunning) throw std::logic_error("Another engine is running");
    DataFiles::UseFolder(options.dataFolder);
    Random::Seed(options.seed);
    // Assigning a whole clock also puts scale, frame count and physics debt back to their
    // defaults.
    Clock::Current() = {.unixSecondsAtStart = options.unixSeconds.value_or(MachineUnixSeconds())};
    exceptionCount = 0;
    isRunning = true;
    // Made first, so that it outlives every other system.
    Get<SceneGraph>();
}

Engine::~Engine() {
    isRunning = false;
    // The objects go while the systems they may use are still there.
    Get<SceneGraph>().Unload(SceneGraph::Kept::Destroy);
    Graveyard::BeginCollection();
    while (!shutdownActions.empty()) {
        const auto action = shutdownActions.back();
        // Taken off before it runs, so an action that registers another does not disturb the list.
        // The last registered runs first.
        shutdownActions.pop_back();
        action();
        while (Graveyard::DeleteWaiting()) {
        }
    }
    Graveyard::EndCollection();
    // These events are static and outlive the engine; subscribers left in them would be called by
    // the next one.
    for (Event<float>& phase : phases) phase.Clear();
    onException.Clear();
}

void Engine::RunFrame(float realSeconds) {
    Clock& clock = Clock::Current();
    SceneGraph& scene = Get<SceneGraph>();
    clock.Advance(realSeconds);
    const float deltaTime = clock.delta;

    Run(FramePhase::Input, deltaTime);
    // The rest of the debt carries over to the next frame. If the step were 0.02, a debt of 0.05
    // would run two steps and leave 0.01.
    for (; clock.physicsDebt >= Time::PhysicsStep; clock.physicsDebt -= Time::PhysicsStep) {
        scene.Update(SceneGraph::EachPhysicsStep, Time::PhysicsStep);
        Run(FramePhase::Physics, Time::PhysicsStep);
    }
    Run(FramePhase::Pointers, deltaTime);
    scene.Update(SceneGraph::EachFrame, deltaTime);
    for (FramePhase phase : {FramePhase::Network, FramePhase::Routines, FramePhase::Tweens, FramePhase::Navigation,
                             FramePhase::Animation}) {
        Run(phase, deltaTime);
    }
    scene.Update(SceneGraph::AfterUpdates, deltaTime);
    // Layout comes after `AfterUpdates`, so what changed there is laid out in the same frame.
    for (FramePhase phase : {FramePhase::Particles, FramePhase::Layout, FramePhase::Audio, FramePhase::EndOfFrame}) {
        Run(phase, deltaTime);
    }
    scene.EndFrame();
    Get<SceneLoader>().EndFrame();
}

bool Engine::IsRunning() {
    return isRunning;
}

Event<float>& Engine::On(FramePhase phase) {
    return phases[static_cast<int>(phase)];
}

void Engine::Report(std::exception_ptr error) {
    // During start-up the error goes on to the caller, neither counted nor logged.
    if (Scene::IsStartingUp()) std::rethrow_exception(error);
    ++exceptionCount;
    try {
        // Thrown again just to learn its type. Errors of unknown type are counted and logged, but
        // `onException` is not raised for them.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
        onException(exception);
    } catch (...) {
        Log::Error("An exception of an unknown type");
    }
}

Event<const std::exception&>& Engine::OnException() {
    return onException;
}

int Engine::ExceptionCount() {
    return exceptionCount;
}

void Engine::AtShutdown(void (*action)()) {
    shutdownActions.push_back(action);
}
