#pragma once

#include "engine/random.h"

#include <iterator>
#include <ranges>
#include <vector>

/// Drawing lots from a list. Each member that is drawn costs the generator one number.

/// One member of the list; an empty value when the list has none.
template <class List>
std::ranges::range_value_t<List> AnyOf(const List& list, engine::Random& random) {
    const int count = static_cast<int>(std::size(list));
    return count == 0 ? std::ranges::range_value_t<List>() : list[random.Next(count)];
}

/// Takes up to `count` members out of the pool, in the order they are drawn.
template <class T>
std::vector<T> TakeRandom(std::vector<T>& pool, int count, engine::Random& random) {
    std::vector<T> taken;
    for (; count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + random.Next(static_cast<int>(pool.size()));
        taken.push_back(*drawn);
        pool.erase(drawn);
    }
    return taken;
}
