#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace romp::benchmark {

/// Wall-clock time since it was made.
class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

template <class Work>
double millisecondsOf(Work&& work) {
    const Stopwatch watch;
    work();
    return watch.milliseconds();
}

/// The sample that the given percentage of all do not exceed; 50 gives the median.
inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(std::min(static_cast<size_t>(samples.size() * percent / 100), samples.size() - 1));
}

}  // namespace romp::benchmark
