/// Searching and editing lists by value. Pointers, `Ref`s and `shared_ptr`s all compare by what they point to.
#pragma once

#include <iterator>
#include <memory>
#include <vector>

namespace Lists {

template <class T>
const T& Identity(const T& value) {
    return value;
}

template <class T>
T* Identity(const std::shared_ptr<T>& value) {
    return value.get();
}

} // namespace Lists

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// -1 when absent.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& item : list) {
        if (Lists::Identity(item) == Lists::Identity(value)) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first match. False when there is none.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(std::next(list.begin(), index));
    return index >= 0;
}

/// Drops the `Ref`s whose objects are gone.
template <class List>
void RemoveGone(List& list) {
    std::erase_if(list, [](const auto& item) { return !item; });
}
