#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

/// Small operations on arrays and vectors. Copying a list is plain assignment.
namespace romp::common {

template <class List, class Value>
bool existsInTable(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List>
void reverseTable(List& list) {
    std::reverse(std::begin(list), std::end(list));
}

/// Compares element by element; with `sortingAllowed` the order does not count.
template <class List>
bool areTablesEqual(const List& table1, const List& table2, bool sortingAllowed = false) {
    using std::begin, std::end;
    if (sortingAllowed) return std::is_permutation(begin(table1), end(table1), begin(table2), end(table2));
    return std::equal(begin(table1), end(table1), begin(table2), end(table2));
}

}  // namespace romp::common
