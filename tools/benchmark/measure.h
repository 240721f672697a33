#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace romp::benchmark {

/// How long a piece of work takes on the wall clock.
template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that the given percentage of all do not exceed; 50 gives the median.
inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(std::min(static_cast<size_t>(samples.size() * percent / 100), samples.size() - 1));
}

}  // namespace romp::benchmark
