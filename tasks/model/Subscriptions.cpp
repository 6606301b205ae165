/*
 * Pairs each subscription with the call that undoes it, filed under a source and a channel. The
 * source says whose subscriptions end together, and the channel tells apart several subscriptions
 * to one source.
 */
#include "tasks/model/Subscriptions.h"

#include <algorithm>
#include <utility>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/interaction/PrisonerInteractor.h"

void Subscriptions::ObserveBehavior(Prisoner& prisoner, IPrisonerBehaviorEventsObserver* observer) {
    auto& controller = prisoner.BehaviorController();
    // The source is the prisoner and the channel his controller, so Drop on the prisoner ends this
    // along with his gifts. Add returns false for a repeat, and the observer is then not attached
    // twice.
    if (Add(prisoner, &controller,
            {&controller, [&controller, observer] { controller.RemoveEventsObserver(observer); }})) {
        controller.AddEventsObserver(observer);
    }
}

void Subscriptions::ObserveGifts(Prisoner& prisoner, IPrisonerObjectsInteractorObserver* observer) {
    auto& interactor = prisoner.Interactor();
    if (Add(prisoner, &interactor,
            {&interactor, [&interactor, observer] { interactor.RemoveObjectsObserver(observer); }})) {
        interactor.AddObjectsObserver(observer);
    }
}

void Subscriptions::Drop(const Object* source) {
    const Lifetime lifetime = LifetimeOf(source);
    for (const Entry& entry : _entries) {
        // An unsubscribe call must not add or drop entries, since the list is being walked.
        if (entry.source == lifetime) entry.unsubscribe();
    }
    std::erase_if(_entries, [lifetime](const Entry& entry) { return entry.source == lifetime; });
}

void Subscriptions::Clear() {
    for (const Entry& entry : _entries) entry.unsubscribe();
    _entries.clear();
}

bool Subscriptions::Add(const Object& source, const void* channel, Callback<> unsubscribe) {
    const auto isSame = [&](const Entry& entry) {
        // Both must match: one prisoner may have a behavior entry and a gift entry side by side.
        return entry.source == source.GetLifetime() && entry.channel == channel;
    };
    if (std::ranges::any_of(_entries, isSame)) return false;
    _entries.push_back({source.GetLifetime(), channel, std::move(unsubscribe)});
    return true;
}
