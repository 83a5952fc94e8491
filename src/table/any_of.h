#pragma once

#include "engine/prelude.h"

/// A member of the list, drawn by lot; an empty value when the list has none.
template <class List>
typename List::value_type AnyOf(const List& list, Random& random) {
    return list.empty() ? typename List::value_type() : list[random.Next(static_cast<int>(list.size()))];
}
