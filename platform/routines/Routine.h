/// Coroutines that wait for frames, time, conditions and each other.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "platform/core/Object.h"

/// Thrown by awaiting a routine that was stopped or lost its owner. Left uncaught it quietly cancels the awaiter.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The routine was cancelled"; }
};

struct RoutineState;

/// The result of a coroutine, and a handle to it that may be dropped. The coroutine starts when it is called and
/// runs up to its first real wait. Its owner is the object it is a member of (for a free function, a first
/// argument that is an `Object&`), and it is cancelled when that is gone; one with no owner ends with its last
/// awaiter. Pass arguments by value.
class Routine {
public:
    class promise_type;

    Routine() = default;

    bool IsRunning() const;
    /// Only marks: a routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<promise_type> waiter) const;
    void await_resume() const;

private:
    std::shared_ptr<RoutineState> _state;
};

class Routine::promise_type {
public:
    promise_type() : promise_type(Lifetime::Forever(), nullptr) {}

    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : promise_type(OwnerOf(first), nullptr) {}

    Routine get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept;
    void return_void() const {}
    void unhandled_exception() const;

    RoutineState& State() const { return *_state; }

private:
    promise_type(Lifetime owner, std::nullptr_t);

    template <class T>
    static Lifetime OwnerOf(const T& first) {
        if constexpr (std::is_convertible_v<const T*, const Object*>) {
            return static_cast<const Object&>(first).GetLifetime();
        } else {
            return Lifetime::Forever();
        }
    }

    RoutineState* _state;
};

/// What `NextFrame`, `Seconds` and `RealSeconds` give. It always lasts at least until the next frame.
struct TimedWait {
    float seconds;
    bool isRealTime;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const;
    void await_resume() const {}
};

inline TimedWait NextFrame() {
    return {0, true};
}
inline TimedWait Seconds(float seconds) {
    return {seconds, false};
}
inline TimedWait RealSeconds(float seconds) {
    return {seconds, true};
}

/// Waits until the condition holds; not at all if it already does. GCC 12 destroys twice a capturing lambda written
/// inside a `co_await` expression, so name the wait first: `auto wait = Until(...); co_await wait;`.
class Until {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiter);
    void await_resume() const;

private:
    std::function<bool()> _condition;
    RoutineState* _waiter = nullptr;
};
