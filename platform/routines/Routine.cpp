/*
 * Runs coroutines by polling. Awaiting stores a condition in the routine's state, and once a frame
 * the runner resumes those whose condition holds. A routine that ends wakes its waiters at once,
 * and the later sweep destroys its frame and reports an error nobody received. The runner and the
 * Routine handles share the state, so a handle can still tell the outcome after the frame is gone.
 */
#include "platform/routines/Routine.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneGraph.h"

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Status { Running, Finished, Cancelled };

    // A dead owner ends the routine without any change of status, so ask this and not the status
    // alone.
    bool IsRunning() const { return status == Status::Running && owner.IsAlive(); }

    /// It has no owner, and all that awaited it have ended: it must not outlive their scene.
    bool IsAbandoned() const {
        // One that nobody has awaited is not abandoned. The check for empty is needed, as none_of
        // is true for an empty list.
        return owner == Lifetime::Forever() && !waiters.empty() &&
               std::ranges::none_of(waiters, [](const auto& waiter) {
                   const auto alive = waiter.lock();
                   return alive && alive->IsRunning();
               });
    }

    std::coroutine_handle<> frame;
    Lifetime owner;
    Status status = Status::Running;
    std::exception_ptr error;
    bool isErrorDelivered = false;

    /// What it is waiting for; empty while it executes.
    std::function<bool()> isWaitOver;
    // Thrown by the condition itself, and kept so that Until can throw it again inside the waiting
    // coroutine.
    std::exception_ptr waitError;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

namespace {

// So that a wait of a whole number of frames is not made one frame longer by rounding.
constexpr double TimeSlack = 1e-5;

class RoutineRunner final : public Object {
public:
    RoutineRunner() {
        Engine::On(FramePhase::Routines) += {this, &RoutineRunner::ResumeDue};
        Engine::Get<SceneGraph>().onSweep += {this, &RoutineRunner::Sweep};
    }

    ~RoutineRunner() override {
        for (const auto& routine : _routines) Free(*routine);
    }

    RoutineState& Add(Lifetime owner) {
        RoutineState& routine = *_routines.emplace_back(std::make_shared<RoutineState>());
        routine.owner = owner;
        return routine;
    }

private:
    void ResumeDue() {
        // A resumed routine may start others and make the list grow, hence the index. The new ones
        // have already run to their first wait, so the count taken beforehand leaves them for the
        // next frame.
        for (std::size_t i = 0, count = _routines.size(); i < count; ++i) ResumeIfDue(*_routines[i]);
    }

    static void ResumeIfDue(RoutineState& routine) {
        if (routine.IsRunning() && routine.IsAbandoned()) routine.status = RoutineState::Status::Cancelled;
        if (!routine.IsRunning() || !routine.isWaitOver) return;
        try {
            if (!routine.isWaitOver()) return;
        } catch (...) {
            routine.waitError = std::current_exception();
        }
        // Cleared before resuming, because the coroutine stores its next wait here while it runs;
        // clearing afterwards would lose it.
        routine.isWaitOver = nullptr;
        routine.frame.resume();
        if (routine.IsRunning()) return;
        // Lets a chain finish in one frame: if A awaits B and B awaits C, the end of C resumes B,
        // and the end of B resumes A.
        for (const auto& waiter : std::exchange(routine.waiters, {})) {
            if (const auto alive = waiter.lock()) ResumeIfDue(*alive);
        }
    }

    void Sweep() {
        // Frames are destroyed only after the list is settled, since destructors of their locals
        // may start routines and so change it.
        std::vector<std::shared_ptr<RoutineState>> ended;
        std::erase_if(_routines, [&](const auto& routine) {
            if (!routine->IsRunning()) ended.push_back(routine);
            return !routine->IsRunning();
        });
        for (const auto& routine : ended) {
            Free(*routine);
            if (routine->error && !routine->isErrorDelivered) Engine::Report(routine->error);
        }
    }

    // Must not be called on a coroutine that is executing, as only a suspended frame may be
    // destroyed. Emptying the handle keeps a second call from destroying it again.
    static void Free(RoutineState& routine) {
        if (routine.status == RoutineState::Status::Running) routine.status = RoutineState::Status::Cancelled;
        routine.isWaitOver = nullptr;
        if (routine.frame) std::exchange(routine.frame, nullptr).destroy();
    }

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace

bool Routine::IsRunning() const {
    return _state && _state->IsRunning();
}

void Routine::Stop() const {
    if (IsRunning()) _state->status = RoutineState::Status::Cancelled;
}

bool Routine::await_ready() const {
    return !IsRunning();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> waiter) const {
    RoutineState& state = waiter.promise().State();
    // Holds the awaited state itself, so the handle may be dropped during the wait. Polling also
    // notices a Stop or a lost owner, which do not go through the list of waiters.
    state.isWaitOver = [awaited = _state] { return !awaited->IsRunning(); };
    _state->waiters.push_back(state.weak_from_this());
}

void Routine::await_resume() const {
    if (!_state) return;
    if (_state->error) {
        // Keeps the sweep from reporting it as well.
        _state->isErrorDelivered = true;
        std::rethrow_exception(_state->error);
    }
    // Also covers a routine whose owner died, where the status may still say Running.
    if (_state->status != RoutineState::Status::Finished) throw Cancelled();
}

// The plain pointer stays valid because the runner keeps the state until it has destroyed the
// frame, and this promise with it.
Routine::promise_type::promise_type(Lifetime owner, std::nullptr_t)
    : _state(&Engine::Get<RoutineRunner>().Add(owner)) {}

Routine Routine::promise_type::get_return_object() {
    _state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    Routine routine;
    routine._state = _state->shared_from_this();
    return routine;
}

// A routine that stopped itself and then ran to its end stays Cancelled. Staying suspended leaves
// the frame for the runner to destroy.
std::suspend_always Routine::promise_type::final_suspend() const noexcept {
    if (_state->status == RoutineState::Status::Running) _state->status = RoutineState::Status::Finished;
    return {};
}

// Rethrows to sort by type. After another error the status is still Running, and final_suspend
// turns it into Finished, which is why await_resume looks at the error first.
void Routine::promise_type::unhandled_exception() const {
    try {
        throw;
    } catch (const Cancelled&) {
        _state->status = RoutineState::Status::Cancelled;
    } catch (...) {
        _state->error = std::current_exception();
    }
}

void TimedWait::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const {
    const auto clock = isRealTime ? Time::Real : Time::Now;
    // For NextFrame the time is already up, and it is the frame count that makes it wait. With
    // Seconds(0.05), a clock that has advanced by 0.049999 is enough.
    waiter.promise().State().isWaitOver = [clock, end = clock() + seconds - TimeSlack, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    };
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) {
    _waiter = &waiter.promise().State();
    _waiter->isWaitOver = _condition;
}

void Until::await_resume() const {
    // No waiter is set if the condition held at once. Taking the error out keeps a later wait from
    // throwing it again.
    if (_waiter && _waiter->waitError) std::rethrow_exception(std::exchange(_waiter->waitError, nullptr));
}
