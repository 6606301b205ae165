/// The places of a room or facility that nobody has taken.
#pragma once

#include "platform/core/Lists.h"
#include "platform/core/Random.h"

template <class T>
class FreeList {
public:
    const std::vector<T*>& Places() const { return _places; }
    bool IsEmpty() const { return _places.empty(); }
    bool Has(const T* place) const { return Contains(_places, place); }

    void Reset(const std::vector<T*>& places) { _places = places; }
    /// Null when none is free.
    T* TakeRandom() {
        if (_places.empty()) return nullptr;
        const auto chosen = _places.begin() + Random::Range(0, Count(_places));
        T* place = *chosen;
        _places.erase(chosen);
        return place;
    }
    void Take(const T* place) { RemoveFirst(_places, place); }
    /// A place given back twice is listed twice.
    void Give(T* place) {
        if (place) _places.push_back(place);
    }
    /// False when it was free already.
    bool GiveOnce(T* place) {
        if (!place || Has(place)) return false;
        _places.push_back(place);
        return true;
    }

private:
    std::vector<T*> _places;
};
