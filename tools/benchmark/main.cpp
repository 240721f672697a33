// Measures the game's speed and prints the figures as one line of JSON.

#include <cstdio>
#include <exception>
#include <string>

#include "benchmark/level.h"
#include "benchmark/liquid.h"
#include "benchmark/sprites.h"
#include "benchmark/start.h"

int main(int argc, char** argv) try {
    using namespace romp::benchmark;
    if (argc != 2) {
        std::fputs("usage: benchmark sprites | start | liquid | LEVEL_ID\n", stderr);
        return 2;
    }
    const std::string what = argv[1];
    if (what == kFirstFrameArgument) {
        drawFirstFrame();
        return 0;
    }
    const romp::Json figures = what == "sprites"  ? sprites()
                               : what == "start"  ? start()
                               : what == "liquid" ? liquid()
                                                  : level(what);
    std::puts(figures.dump().c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
}
