/// A checked handle to an object that somebody else owns. It reads as null once the object is gone.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

#include "platform/core/Object.h"

class EmptyReference : public std::logic_error {
public:
    /// `pointerType` is that of a pointer to the missing object, whose class need not be complete.
    explicit EmptyReference(const std::type_info& pointerType, const char* field = nullptr);
};

/// Converts to `T*`, so it is tested, compared and passed like a pointer; `->` and `*` throw when it is empty.
/// `T` is an `Object` or an interface of one, and may be incomplete wherever no `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    Ref(U* object) requires std::convertible_to<U*, T*> : _object(object), _lifetime(LifetimeOf(object)) {}

    template <class U>
    Ref(const std::shared_ptr<U>& object) requires std::convertible_to<U*, T*> : Ref(object.get()) {}

    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : _object(other.Get()),
                                                                    _lifetime(other.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_lifetime.IsAlive()) throw EmptyReference(typeid(T*));
        return _object;
    }

    Lifetime GetLifetime() const { return _lifetime; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};
