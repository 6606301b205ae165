/// The base of everything that can be referred to by a `Ref` or own a callback, a tween or a routine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

/// Tells whether an object still lives, without touching it. A default one belongs to nothing and reads as gone.
class Lifetime {
public:
    Lifetime() = default;

    /// For what belongs to the program as a whole.
    static Lifetime Forever();

    bool IsAlive() const { return _counter != nullptr && *_counter == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    // Counters are recycled but never freed; one moves on when its object goes.
    std::uint64_t* _counter = nullptr;
    std::uint64_t _generation = 0;
};

class Object {
public:
    Object();
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Lifetime GetLifetime() const { return _lifetime; }

    /// For log lines: the class name, and for what is in the scene its name too.
    virtual std::string ToString() const;

private:
    friend class Graveyard;
    template <class T>
    friend std::shared_ptr<T> Share(T* object);

    void MarkGone();

    Lifetime _lifetime;
    std::weak_ptr<void> _shared;
};

/// The readable name of a class.
std::string TypeName(const std::type_info& type);

/// The `Object` behind a pointer, which may be a pointer to one of its interfaces.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        return pointer;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Only an Object, or an interface of one, has a lifetime");
        return dynamic_cast<const Object*>(pointer);
    }
}

/// Throws if `object` is null: `type` is implemented by a class that does not derive from `Object`.
Lifetime LifetimeOrThrow(const Object* object, const std::type_info& type);

template <class T>
Lifetime LifetimeOf(const T* pointer) {
    return pointer ? LifetimeOrThrow(AsObject(pointer), typeid(T)) : Lifetime();
}
