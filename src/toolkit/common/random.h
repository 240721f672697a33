#pragma once

#include <iterator>
#include <utility>

#include "platform/core/Random.h"

namespace romp::common {

/// A whole number from a to b, both included, the bounds in either order.
inline int randRange(Random& random, int a, int b) {
    return random.between(a, b);
}

/// Puts an array or vector into random order.
template <class List>
void shuffle(Random& random, List& list) {
    for (int i = static_cast<int>(std::size(list)); i >= 2; --i) {
        std::swap(list[i - 1], list[random.upTo(i) - 1]);
    }
}

/// A copy of the list in random order.
template <class List>
List shuffleTable(Random& random, List list) {
    shuffle(random, list);
    return list;
}

/// One element of the list, or a default value when it is empty.
template <class List>
auto randChoose(Random& random, const List& list) {
    using Value = std::iter_value_t<decltype(std::begin(list))>;
    return std::size(list) == 0 ? Value{} : Value(random.pick(list));
}

}  // namespace romp::common
