/// Random picks from lists.
#pragma once

#include <vector>

#include "foundation/extensions/ListExtensions.h"
#include "platform/core/Random.h"

namespace EnumerableExtensions {

/// The type's default for an empty list.
template <class List>
typename List::value_type RandomObject(const List& list) {
    return list.empty() ? typename List::value_type{} : list[Random::Range(0, Count(list))];
}

/// Leaves out the first element that equals `exceptingObject`.
template <class T, class Value>
T RandomObject(std::vector<T> list, const Value& exceptingObject) {
    RemoveFirst(list, exceptingObject);
    return RandomObject(list);
}

/// Throws for an empty list.
template <class T>
T RemoveRandomObject(std::vector<T>& list) {
    const int index = Random::Range(0, Count(list));
    T removed = std::move(list.at(index));
    list.erase(list.begin() + index);
    return removed;
}

/// Up to `number` different elements, in the order drawn.
template <class T>
std::vector<T> RandomObjects(std::vector<T> list, int number) {
    std::vector<T> drawn;
    while (Count(drawn) < number && !list.empty()) drawn.push_back(RemoveRandomObject(list));
    return drawn;
}

/// As `RandomObjects`, but when all are asked for they keep their order.
template <class T>
std::vector<T> RandomUniqueObjects(const std::vector<T>& list, int number) {
    return number >= Count(list) ? list : RandomObjects(list, number);
}

template <class T>
std::vector<T> RandomUniqueObjectsList(const std::vector<T>& list, int number) {
    return RandomUniqueObjects(list, number);
}

template <class T>
std::vector<T> RemoveRandomObjects(std::vector<T>& list, int number) {
    std::vector<T> drawn = RandomObjects(list, number);
    ListExtensions::RemoveObjects(list, drawn);
    return drawn;
}

/// The first that matches, or the type's default.
template <class Collection, class Predicate>
typename Collection::value_type FindObjectInCollection(const Collection& collection, Predicate matches) {
    for (const auto& item : collection) {
        if (matches(item)) return item;
    }
    return {};
}

} // namespace EnumerableExtensions
