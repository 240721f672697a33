#include "shell/loading/loadingBoard.h"

#include <algorithm>
#include <array>

#include "platform/display/Group.h"
#include "sheets/Sheet.h"
#include "shell/GameData.h"

namespace romp {
namespace {

struct LoadingBoardRow {
    std::string_view levelId;
    const char* holder;
    const char* gem;
    Point gemOffset;
    const char* spriteID;  ///< The title's frame.
};

/// In play order.
constexpr std::array<LoadingBoardRow, GameData::kLevelCount> kRows{{
    {"a_fishing", "bottle_hole", "bottle", {0, 0}, "map"},
    {"a_digging", "gem1_hole", "gem_red", {0, 4}, "beach"},
    {"a_seaRocks", "gem2_hole", "gem_orange", {-3, -10}, "sea"},
    {"a_natives", "gem3-7_hole", "gem_yellow", {0, -2}, "forest"},
    {"a_bridge", "gem4_hole", "gem_green", {0, 2}, "bridge"},
    {"a_cave", "gem5_hole", "gem_cyan", {-1, 8}, "volcano"},
    {"a_seaOctopus", "gem6_hole", "gem_purple", {0, 0}, "octopus"},
    {"a_treasure", "gem3-7_hole", "gem_magenda", {0, -3}, "cave"},
}};

constexpr Point kBottleSocket{-250, -75};
constexpr Point kGemSocket{-250, -100};
constexpr Point kPouch{255, -100};
constexpr Point kCounts{225, 0};
constexpr double kDigitStep = 30;
constexpr Point kTitleOnRibbon{8, -290};

int placeOf(std::string_view levelId) {
    return static_cast<int>(std::ranges::find(kRows, levelId, &LoadingBoardRow::levelId) - kRows.begin()) + 1;
}

void drawFinds(Group& board, const Sheet& sheet, LevelProgress finds) {
    const auto digit = [](int count) { return std::to_string(count >= 0 && count <= 9 ? count : 0); };
    sheet.createSingleObj(board, "pouch", kPouch);
    const auto counts = board.addGroup(kCounts);
    sheet.createSingleObj(counts, digit(finds.earned));
    sheet.createSingleObj(counts, "slash", {kDigitStep, 0});
    sheet.createSingleObj(counts, digit(finds.total), {2 * kDigitStep, 0});
}

void drawTitle(Group& board, const Sheet& sheet, const Sheet& titles, const char* spriteID) {
    const SizeInfo info = titles.getSizeInfo(spriteID);
    const auto banner = board.addGroup({info.ribbonType == "small" ? -15.0 : -8.0, 10});
    const auto ribbon = sheet.createSingleObj(banner, "ribbon_" + info.ribbonType);
    ribbon->scale(info.ribbonScaleX, 1);
    ribbon->anchorY = 1;
    titles.createSingleObj(banner, spriteID, kTitleOnRibbon + Point{info.offX, info.offY})->anchorY = 1;
}

}  // namespace

void drawLoadingBoard(Group& board, const GameData& gameData, const std::string& languageId) {
    const Sheet sheet(board.runtime(), "s_loading_sprite");
    const int place = placeOf(gameData.getCurrentLevelName());
    const LoadingBoardRow& row = kRows.at(place - 1);
    const Point socket = place == 1 ? kBottleSocket : kGemSocket;

    sheet.createSingleObj(board, "board");
    sheet.createSingleObj(board, row.holder, socket);
    if (place < gameData.getUnlockedLevel() || gameData.getIsGameComplete())
        sheet.createSingleObj(board, row.gem, socket + row.gemOffset);
    if (const LevelProgress finds = gameData.getLevelProgress(); finds.total > 0) drawFinds(board, sheet, finds);
    drawTitle(board, sheet, Sheet(board.runtime(), "s_titles_" + languageId), row.spriteID);
}

}  // namespace romp
