#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace romp {

/// The number that the whole text spells, if it lies within the bounds.
template <class Number>
std::optional<Number> numberIn(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) return {};
    return value;
}

}  // namespace romp
