#pragma once

#include "levels/digging/Beach.h"

namespace romp::digging {

/// The sea, the swell on its shore water, and the waves that run up the sand and leave it wet.
class Sea {
public:
    static constexpr double kY = kSandY - 108;

    explicit Sea(Beach& beach);
    Sea(const Sea&) = delete;
    Sea& operator=(const Sea&) = delete;

    /// Once a frame.
    void update();

private:
    void createShoreWater(const Props& props, double width);
    Ref<Group> createWaves(const Sheet& sheet, const std::vector<double>& tileXs);
    void rollIn();
    void drawBack();
    void wetTheSand();

    const Screen& screen_;
    Group& layer_;
    Ref<Group> group_;
    Ref<Container> shoreWater_;
    Ref<Group> wetSand_;
    Ref<Group> waves1_;
    Ref<Group> waves2_;
};

}  // namespace romp::digging
