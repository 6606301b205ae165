/// A function that names its owner, does not keep it alive, and is skipped once the owner is gone.
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Ref.h"

/// What all callbacks share whatever their arguments: the owner, the identity and the counted function.
class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other);
    CallbackBase(CallbackBase&& other) noexcept;
    CallbackBase& operator=(CallbackBase other) noexcept;
    ~CallbackBase();

    /// True when set and the owner still lives.
    explicit operator bool() const { return _target != nullptr && _target->owner.IsAlive(); }

    Lifetime OwnerLifetime() const { return _target ? _target->owner : Lifetime(); }

    /// The same object and method. A lambda equals only copies of its own callback.
    bool operator==(const CallbackBase& other) const;

protected:
    struct Target {
        virtual ~Target() = default;

        Lifetime owner;
        int references = 1;
        bool isMethod = false;
        unsigned char method[2 * sizeof(void*)] = {};
    };

    Target* _target = nullptr;
};

/// A callback with a result, which is `Result{}` when it is skipped. Written `{this, &Class::Method}` or
/// `{this, [this] { ... }}`. The function may leave out all the arguments.
template <class Result, class... Args>
class Getter : public CallbackBase {
public:
    Getter() = default;
    Getter(std::nullptr_t) {}

    template <class Owner, class Function>
    Getter(Owner* owner, Function function) {
        if (owner) Bind(LifetimeOf(owner), owner, std::move(function));
    }

    template <class Owner, class Function>
    Getter(const Ref<Owner>& owner, Function function) : Getter(owner.Get(), std::move(function)) {}

    /// For a function that touches only what lives as long as the program.
    template <class Function>
    static Getter Unowned(Function function) {
        Getter made;
        made.Bind(Lifetime::Forever(), static_cast<void*>(nullptr), std::move(function));
        return made;
    }

    Result operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

private:
    // Not `Event` itself: GCC 12 would pass a string argument's ABI tag on to that template, and links would fail.
    friend class EventBase;

    struct TypedTarget : Target {
        virtual Result Call(Args... args) = 0;
    };

    template <class Owner, class Function>
    struct BoundTarget final : TypedTarget {
        BoundTarget(Owner* self, Function&& function) : self(self), function(std::move(function)) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                if constexpr (requires { function(std::forward<Args>(args)...); }) {
                    return static_cast<Result>(function(std::forward<Args>(args)...));
                } else {
                    return static_cast<Result>(function());
                }
            } else if constexpr (requires { (self->*function)(std::forward<Args>(args)...); }) {
                return static_cast<Result>((self->*function)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((self->*function)());
            }
        }

        Owner* self;
        Function function;
    };

    // Taking the callback by value keeps the function alive even if the original is replaced while it runs.
    static Result Call(CallbackBase running, Args... args) {
        if (!running) return Result();
        constexpr auto target = &Getter::_target;
        return static_cast<TypedTarget*>(running.*target)->Call(std::forward<Args>(args)...);
    }

    template <class Owner, class Function>
    void Bind(Lifetime lifetime, Owner* owner, Function function) {
        auto* target = new BoundTarget<Owner, Function>(owner, std::move(function));
        target->owner = lifetime;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            target->isMethod = true;
            std::memcpy(target->method, &target->function, sizeof(Function));
        }
        _target = target;
    }
};

/// Calling an empty callback does nothing.
template <class... Args>
using Callback = Getter<void, Args...>;
