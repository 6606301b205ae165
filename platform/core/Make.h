/// Shared ownership for states, steps, tasks, needs and records, with deletion put off until the frame's end.
#pragma once

#include <memory>
#include <utility>

#include "platform/core/Object.h"

/// Holds what has lost its last owner until the engine ends the frame.
class Graveyard {
public:
    using Deleter = void (*)(void*);

    /// `object` is the same thing as `memory` seen as an `Object`, or null for a plain record.
    static std::shared_ptr<void> Own(void* memory, Object* object, Deleter deleter);

    /// From now on every `Ref` to the object reads empty and its callbacks are skipped.
    static void MarkGone(Object& object) { object.MarkGone(); }

    /// Marks all that waits as gone, as it will whatever is released until `EndCollection`.
    static void BeginCollection();
    /// Deletes all that waits. False if nothing did.
    static bool DeleteWaiting();
    static void EndCollection();
};

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    Object* object = nullptr;
    if constexpr (std::is_convertible_v<T*, Object*>) object = made;
    return {Graveyard::Own(made, object, [](void* memory) { delete static_cast<T*>(memory); }), made};
}

/// Another owner for something from `Make`. Null inside its constructor and once its last owner has let go.
template <class T>
std::shared_ptr<T> Share(T* object) {
    const Object* base = object ? AsObject(object) : nullptr;
    std::shared_ptr<void> owner = base ? base->_shared.lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}
