// Measures the game's speed and prints the figures as one line of JSON.

#include <cstdio>
#include <exception>
#include <string_view>

#include "benchmark/sprites.h"

int main(int argc, char** argv) try {
    if (argc != 2 || std::string_view(argv[1]) != "sprites") {
        std::fputs("usage: benchmark sprites\n", stderr);
        return 2;
    }
    std::puts(romp::benchmark::sprites().dump().c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
}
