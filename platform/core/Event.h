/// A list of callbacks, called in the order in which they subscribed.
#pragma once

#include <vector>

#include "platform/core/Callback.h"

class EventBase {
public:
    bool HasSubscribers() const;
    void Clear() { _subscribers.clear(); }

protected:
    void Add(const CallbackBase& subscriber);
    void RemoveLatest(const CallbackBase& subscriber);
    std::vector<CallbackBase> Snapshot() const;

    template <class... Args>
    static void Call(const CallbackBase& subscriber, Args... args) {
        Callback<Args...>::Call(subscriber, std::forward<Args>(args)...);
    }

private:
    std::vector<CallbackBase> _subscribers;
};

/// `event += {this, &Class::Method}` subscribes, `-=` removes the latest match, and `event(...)` raises it over a
/// snapshot: a subscriber added meanwhile waits for the next raise, and one removed meanwhile is still called.
template <class... Args>
class Event : public EventBase {
public:
    void operator+=(const Callback<Args...>& subscriber) { Add(subscriber); }
    void operator-=(const Callback<Args...>& subscriber) { RemoveLatest(subscriber); }

    void operator()(Args... args) const {
        for (const CallbackBase& subscriber : Snapshot()) Call<Args...>(subscriber, args...);
    }
};
