#pragma once

#include <cstdint>
#include <iterator>

namespace romp {

/// A uniform random source whose sequence depends on its seed alone, on every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A real number in [0, 1).
    double unit();
    /// A real number in [low, high).
    double real(double low, double high) { return low + (high - low) * unit(); }
    /// A whole number from low to high, both included; crossed bounds are swapped.
    int between(int low, int high);
    /// A whole number from 1 to high.
    int upTo(int high) { return between(1, high); }

    /// One element of an array or vector that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace romp
