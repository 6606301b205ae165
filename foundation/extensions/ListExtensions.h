/// Filtering and thinning out lists.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Lists.h"

namespace ListExtensions {

/// Replaces the content of `result` with the elements of `source`, pointers of any kind, that are a `T`.
template <class T, class List>
std::vector<T*>& OfTypeTo(const List& source, std::vector<T*>& result) {
    result.clear();
    for (const auto& item : source) {
        if (T* typed = item ? dynamic_cast<T*>(&*item) : nullptr) result.push_back(typed);
    }
    return result;
}

template <class T, class List>
std::vector<T*> OfTypeTo(const List& source) {
    std::vector<T*> result;
    return OfTypeTo(source, result);
}

/// Removes the first match of each.
template <class List, class Objects>
void RemoveObjects(List& list, const Objects& objects) {
    for (const auto& object : objects) RemoveFirst(list, object);
}

/// The first record whose `field` has that value, or null: `FindBy(weapons, &WeaponConfig::id, id)`.
template <class List, class Field, class Value>
auto FindBy(List& records, Field field, const Value& value) -> decltype(&records.front()) {
    for (auto& record : records) {
        if (record.*field == value) return &record;
    }
    return nullptr;
}

} // namespace ListExtensions
