/// A list whose items keep their positions: a new one takes the position vacated last, or else goes to the end.
#pragma once

#include <optional>
#include <vector>

template <class T>
class SlotList {
public:
    void Add(T item) {
        if (_vacated.empty()) {
            _slots.emplace_back(std::move(item));
            return;
        }
        _slots[_vacated.back()] = std::move(item);
        _vacated.pop_back();
    }

    /// Null when none matches.
    template <class Predicate>
    const T* Find(Predicate matches) const {
        for (const std::optional<T>& slot : _slots) {
            if (slot && matches(*slot)) return &*slot;
        }
        return nullptr;
    }

    /// A list that becomes empty forgets its positions.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i] || !matches(*_slots[i])) continue;
            _slots[i].reset();
            _vacated.push_back(i);
        }
        if (_vacated.size() < _slots.size()) return;
        _slots.clear();
        _vacated.clear();
    }

    bool IsEmpty() const { return _slots.empty(); }

    /// By position.
    std::vector<T> Items() const {
        std::vector<T> items;
        for (const std::optional<T>& slot : _slots) {
            if (slot) items.push_back(*slot);
        }
        return items;
    }

private:
    std::vector<std::optional<T>> _slots;
    std::vector<std::size_t> _vacated;
};
