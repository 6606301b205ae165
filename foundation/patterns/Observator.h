/// The ordered list of observers that an observable object owns and notifies.
#pragma once

#include <vector>

#include "platform/core/Lists.h"
#include "platform/core/Ref.h"

void ReportDuplicateObserver(const Object* observer);
void ReportAbsentObserver(const Object* observer);

/// It does not keep its observers alive, and forgets those that are gone.
template <class T>
class Observator {
public:
    /// A snapshot, so that observers can come and go while it is walked.
    std::vector<Ref<T>> Observers() const {
        std::vector<Ref<T>> snapshot = _observers;
        RemoveGone(snapshot);
        return snapshot;
    }

    /// `_observator.Notify(&IDoorStatusObserver::DoorOnOpened, *this)`.
    template <class Method, class... Args>
    void Notify(Method method, Args&&... args) const {
        for (const Ref<T>& observer : Observers()) {
            if (observer) (observer.Get()->*method)(args...);
        }
    }

    bool HasObserver(const T* observer) const { return Contains(_observers, observer); }

    void AddObserver(T* observer) {
        RemoveGone(_observers);
        if (HasObserver(observer)) return ReportDuplicateObserver(AsObject(observer));
        _observers.emplace_back(observer);
    }

    /// Removing one that is absent is a fault, and logs an error.
    void RemoveObserver(T* observer) {
        if (!RemoveFirst(_observers, observer)) ReportAbsentObserver(AsObject(observer));
    }

    void RemoveAllObservers() { _observers.clear(); }

private:
    std::vector<Ref<T>> _observers;
};

/// Gives a class the public face of its one observer list, `_observator`.
template <class T>
class Observable {
public:
    void AddObserver(T* observer) { _observator.AddObserver(observer); }
    void RemoveObserver(T* observer) { _observator.RemoveObserver(observer); }
    bool HasObserver(const T* observer) const { return _observator.HasObserver(observer); }

    /// For a clean-up that ordinary play can reach twice.
    void RemoveObserverIfPresent(T* observer) {
        if (HasObserver(observer)) RemoveObserver(observer);
    }

protected:
    Observator<T> _observator;
};
