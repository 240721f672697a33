// Measures the game's speed and prints the figures as one line of JSON.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "benchmark/level.h"
#include "benchmark/liquid.h"
#include "benchmark/sprites.h"
#include "benchmark/start.h"

int main(int argc, char** argv) try {
    using namespace romp::benchmark;
    const std::string what = argc > 1 ? argv[1] : "";
    // Only the liquid takes a second argument: how many particles its sea holds.
    const int particles = argc == 3 && what == "liquid" ? std::atoi(argv[2]) : kMostLiquidParticles;
    if ((argc != 2 && argc != 3) || (argc == 3 && what != "liquid") || particles < 1 || particles > 100'000) {
        std::fputs("usage: benchmark sprites | start | liquid [PARTICLES] | LEVEL_ID\n", stderr);
        return 2;
    }
    if (what == kFirstFrameArgument) {
        drawFirstFrame();
        return 0;
    }
    const romp::Json figures = what == "sprites"  ? sprites()
                               : what == "start"  ? start()
                               : what == "liquid" ? liquid(particles)
                                                  : level(what);
    std::puts(figures.dump().c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
}
