#pragma once

#include "levels/digging/Beach.h"
#include "levels/digging/layout.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// The sea, the swell on its shore water, and the waves that run up the sand and leave it wet. Its waves roll for as
/// long as it lives.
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
    Owned<Group> group_;
    Ref<Container> shoreWater_;
    Owned<Group> wetSand_;
    Owned<Group> waves1_;
    Owned<Group> waves2_;
};

}  // namespace romp::digging
