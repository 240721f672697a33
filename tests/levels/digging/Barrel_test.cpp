#include <gmock/gmock.h>

#include "levels/digging/stations/Barrel.h"

namespace romp::digging {
namespace {

/// Forty places of something that moves by 10 a sample in x until sample `xStillFrom` and in y until `yStillFrom`,
/// counted from 1, and then keeps still.
std::vector<Point> settling(int xStillFrom, int yStillFrom) {
    std::vector<Point> samples;
    for (int k = 1; k <= 40; ++k)
        samples.push_back({10.0 * std::min(k, xStillFrom), 10.0 * std::min(k, yStillFrom)});
    return samples;
}

/// Forty places in a row, each that far to the right of the one before.
std::vector<Point> creeping(double step) {
    std::vector<Point> samples;
    for (int k = 1; k <= 40; ++k)
        samples.push_back({step * k, 500});
    return samples;
}

/// The first sample, counted from 1, at which the watch finds the thing at rest; 0 for none.
int sampleAtRest(const std::vector<Point>& samples) {
    RestWatch watch;
    for (size_t k = 0; k < samples.size(); ++k) {
        if (watch.isAtRest(samples[k])) return static_cast<int>(k) + 1;
    }
    return 0;
}

TEST(BeachBarrel, ItRestsOnlyWhenBothCoordinatesHaveKeptStillForTheSameFiveSamples) {
    std::vector<Point> jolted = settling(1, 1);
    jolted[5] = jolted[5] + Point{50, 50};
    const struct {
        const char* name;
        std::vector<Point> samples;
        int restsAt;
    } cases[] = {
        {"still from the start", settling(1, 1), 6},
        {"creeping by 2 a sample", creeping(2), 6},
        {"creeping by 2.5 a sample", creeping(2.5), 0},
        {"still in both from sample 3", settling(3, 3), 8},
        {"jolted on the sample that finds it at rest", jolted, 6},
        // Whichever comes to rest alone counts afresh, so the two may never meet.
        {"still in y two samples after x", settling(1, 3), 0},
        {"still in y seven samples after x", settling(1, 8), 0},
        {"still in y six samples after x, just as x counts afresh", settling(1, 7), 12},
    };
    for (const auto& [name, samples, restsAt] : cases)
        EXPECT_EQ(sampleAtRest(samples), restsAt) << name;
}

}  // namespace
}  // namespace romp::digging
