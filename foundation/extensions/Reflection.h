/// Reading a field by its name, for the types that list theirs.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Reflection {

/// The readable fields of a `T`, by name.
template <class T>
using Fields = std::map<std::string, std::function<std::any(const T&)>>;

/// Throws for a name that the type does not list.
template <class T>
std::any GetInstanceField(const Fields<T>& type, const T& instance, const std::string& fieldName) {
    const auto field = type.find(fieldName);
    if (field == type.end()) throw std::out_of_range("There is no field named " + fieldName);
    return field->second(instance);
}

} // namespace Reflection
