/*
 * Keeps subscribers in order; those that test false are skipped by `HasSubscribers` but stay
 * listed until the next `Add` sweeps them out.
 */
#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/Lists.h"

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(_subscribers, [](const CallbackBase& subscriber) { return bool(subscriber); });
}

void EventBase::Add(const CallbackBase& subscriber) {
    RemoveGone(_subscribers);
    _subscribers.push_back(subscriber);
}

void EventBase::RemoveLatest(const CallbackBase& subscriber) {
    const auto latest = std::find(_subscribers.rbegin(), _subscribers.rend(), subscriber);
    // A reverse iterator's base lies one past its element, hence the extra step.
    if (latest != _subscribers.rend()) _subscribers.erase(std::next(latest).base());
}

std::vector<CallbackBase> EventBase::Snapshot() const {
    return _subscribers;
}
