#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// A small table that iterates in the order it was filled, for settings whose document order has a meaning.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// The key's value, or null.
    template <class Wanted>
    Value* Find(const Wanted& key) {
        const auto entry = std::ranges::find_if(m_entries, [&](const Entry& e) { return e.first == key; });
        return entry == m_entries.end() ? nullptr : &entry->second;
    }

    /// Adds the key at the end when it is new.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : m_entries.emplace_back(key, Value{}).second;
    }

    template <class Wanted>
    bool contains(const Wanted& key) {
        return Find(key) != nullptr;
    }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};
