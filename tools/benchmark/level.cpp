#include "benchmark/level.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "benchmark/measure.h"
#include "platform/display/Display.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/walkthroughs.h"

namespace romp::benchmark {
namespace {

constexpr int kVisits = 20;

/// A figure of the kernel's about this process, such as "VmRSS:".
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell " + std::string(key));
}

void walkThrough(Game& game, const std::string& levelId) {
    const auto failures = playWalkthrough(game, levelId);
    if (!failures.empty()) throw std::runtime_error(failures.front());
}

/// Enters the level from wherever the game is, and answers the milliseconds from its making to its first picture.
double visit(Game& game, int level) {
    Navigation& navigation = game.app().navigation();
    Player& player = game.player();
    player.waitUntil([&] { return !navigation.isChanging(); });
    navigation.onGoToMap();
    player.waitForScene("navMap");
    game.app().gameData().setCurrentLevel(level);
    navigation.onLoading();
    player.waitForScene("navLoading");
    game.runtime().display().drawOffscreen();
    // The fade passes in no time here, so none of the decoding is hidden behind it.
    return millisecondsOf([&] {
        navigation.onLoadGame();
        player.waitForScene("game");
        game.runtime().display().drawOffscreen();
    });
}

Json measureFrames(const std::string& levelId) {
    Game game({.machine = {.device = {.pixelWidth = 1024, .pixelHeight = 768}}, .app = {.startLevel = levelId}});
    Display& display = game.runtime().display();
    display.drawOffscreen();

    std::vector<double> logic;
    std::vector<double> whole;
    int drawCalls = 0;
    Stopwatch tick;
    const auto timing = game.player().ticking.connect([&] { tick = {}; });
    // Logic is the game's own tick. Walking the display tree and issuing the frame is drawing, and counts in the
    // frame's time with the rasterising: the software rasteriser paints a snapshot, such as the sea's water, on the
    // issuing thread before the frame that shows it can go on, so issuing takes as long as that snapshot's painting.
    const auto drawing = game.player().ticked.connect([&] {
        logic.push_back(tick.milliseconds());
        display.drawOffscreen();
        whole.push_back(tick.milliseconds());
        drawCalls = std::max(drawCalls, display.drawCalls());
    });
    walkThrough(game, levelId);
    return Json::Object{
        {"logicMsP99", percentile(logic, 99)}, {"frameMsP99", percentile(whole, 99)}, {"drawCallsMax", drawCalls}};
}

/// Answers the time that the level took to build the first time.
double playWithFullSizeArt(const std::string& levelId) {
    Game game;
    const auto level = game.app().gameData().getLevelNumber(levelId);
    if (!level) throw std::runtime_error("there is no level " + levelId);
    game.player().waitForScene("navHome");
    game.app().gameData().setUnlockedLevel(*level);
    const double createMs = visit(game, *level);

    const auto drawing = game.player().ticked.connect([&] {
        if (game.runtime().clock().ticks() % kTicksPerSecond == 0) game.runtime().display().drawOffscreen();
    });
    walkThrough(game, levelId);
    std::fputs("megabytes in use at each visit:", stderr);
    for (int i = 0; i < kVisits; ++i) {
        visit(game, *level);
        std::fprintf(stderr, " %.0f", megabytes("VmRSS:"));
    }
    std::fputs("\n", stderr);
    return createMs;
}

}  // namespace

Json level(const std::string& levelId) {
    const double createMs = playWithFullSizeArt(levelId);
    const double peakMb = megabytes("VmHWM:");
    Json figures = measureFrames(levelId);
    figures.set("createMs", createMs);
    figures.set("peakMb", peakMb);
    return figures;
}

}  // namespace romp::benchmark
