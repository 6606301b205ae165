/// Everything that a step or a state is listening to, so that one call ends it all however far it got.
#pragma once

#include <type_traits>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class IPrisonerBehaviorEventsObserver;
class IPrisonerObjectsInteractorObserver;

class Subscriptions {
public:
    // Subscribing again to the same thing does nothing.

    /// For a subject with `AddObserver` and `RemoveObserver`.
    template <class Subject, class Observer>
    void Observe(Subject& subject, Observer* observer) {
        if (Add(subject, &subject, {&subject, [&subject, observer] { subject.RemoveObserver(observer); }})) {
            subject.AddObserver(observer);
        }
    }

    /// `event` is a member of `source`.
    template <class... Args>
    void Listen(Object& source, Event<Args...>& event, std::type_identity_t<Callback<Args...>> handler) {
        if (Add(source, &event, {&source, [&event, handler] { event -= handler; }})) event += handler;
    }

    /// The events that his states send. Their source is the prisoner.
    void ObserveBehavior(Prisoner& prisoner, IPrisonerBehaviorEventsObserver* observer);
    /// The objects that he is handed. Their source is the prisoner.
    void ObserveGifts(Prisoner& prisoner, IPrisonerObjectsInteractorObserver* observer);

    /// Ends every subscription to that source, if there is any.
    void Drop(const Object* source);
    void Clear();

private:
    struct Entry {
        Lifetime source;
        const void* channel;
        Callback<> unsubscribe;
    };

    bool Add(const Object& source, const void* channel, Callback<> unsubscribe);

    std::vector<Entry> _entries;
};
