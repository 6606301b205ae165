/// A dictionary that keeps its insertion order, and is stored as a list of keys and a list of values.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Object.h"

namespace Tallowick::LogConsole::Utils {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    /// The stored form, as of the last `OnBeforeSerialize`.
    std::vector<TKey> keys;
    std::vector<TValue> values;

    /// Throws for a key that is already there.
    void Add(TKey key, TValue value) {
        if (Find(key)) throw std::invalid_argument("The dictionary already has that key");
        _entries.emplace_back(std::move(key), std::move(value));
    }

    TValue* Find(const TKey& key) {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }

    bool Remove(const TKey& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    /// From the stored form.
    Entry Get(int index) const { return {keys.at(index), values.at(index)}; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : _entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        _entries.clear();
        if (keys.size() != values.size()) {
            throw std::runtime_error(
                fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key and "
                            "value types are serializable. Types: {2} {3}",
                            keys.size(), values.size(), TypeName(typeid(TKey)), TypeName(typeid(TValue))));
        }
        for (std::size_t index = 0; index < keys.size(); ++index) Add(keys[index], values[index]);
    }

private:
    std::vector<Entry> _entries;
};

} // namespace Tallowick::LogConsole::Utils
