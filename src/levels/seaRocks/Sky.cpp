#include "levels/seaRocks/Sky.h"

#include <cmath>
#include <vector>

#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/scenery.h"
#include "platform/Runtime.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"

namespace romp::seaRocks {
namespace {

/// A cloud's place when the level starts, as a share of the screen's width from its left edge, the height of its
/// base, and how far it drifts each frame. The higher ones are nearer and drift faster; those low over the horizon
/// are far off, small and slow. Being further off still, all are far slower than the far stacks, which go by at about
/// four units a frame.
struct CloudPlace {
    const char* frame;
    double across;
    double baseY;
    double step;
    bool mirrored = false;
};
constexpr CloudPlace kClouds[] = {
    {"cloud1", 0.24, 300, 0.9}, {"cloud2", 0.76, 200, 0.7},        {"cloud3", 0.52, 420, 0.45},
    {"cloud4", 0.92, 500, 0.3}, {"cloud3", 0.04, 480, 0.35, true}, {"cloud2", 1.25, 330, 0.6, true},
};
/// Beyond the edges by this much, a cloud is wholly out of sight.
constexpr double kOutOfSight = 20;

struct Cloud {
    Ref<DisplayObject> picture;
    double step;
};

}  // namespace

Ref<Group> createSky(SeaContext& sea, Group& insertTo, const Sheet& mainSheet, const Sheet& rocksSheet) {
    const Screen& screen = sea.screen;
    const Ref<Group> sky = createSkyBack(sea, insertTo, mainSheet);
    // The sky group stands at the middle of the screen.
    const double left = screen.leftEdge - screen.halfW;
    const double right = screen.rightEdge - screen.halfW;
    const auto clouds = sky->addGroup();
    std::vector<Cloud> drifting;
    for (const CloudPlace& place : kClouds) {
        const auto cloud = rocksSheet.createSingleObj(clouds, place.frame);
        cloud->setPosition({left + place.across * screen.screenW, place.baseY - cloud->height() * cloud->yScale / 2});
        if (place.mirrored) cloud->xScale = -cloud->xScale;
        drifting.push_back({cloud, place.step});
    }
    sky->keep(sea.runtime.enterFrame.connect([drifting, left, right] {
        for (const Cloud& cloud : drifting) {
            const double half = cloud.picture->width() * std::abs(cloud.picture->xScale) / 2 + kOutOfSight;
            cloud.picture->x -= cloud.step;
            if (cloud.picture->x < left - half) cloud.picture->x = right + half;
        }
    }));
    return sky;
}

}  // namespace romp::seaRocks
