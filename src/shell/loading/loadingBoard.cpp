/*
 * Puts a level's board together from sprites, all placed relative to the group passed in. The
 * pieces are added from back to front, so the order of the calls decides what covers what. Board,
 * prize and finds come from one sheet, the title from a sheet chosen by language.
 */
#include "shell/loading/loadingBoard.h"

#include "platform/display/Group.h"
#include "sheets/Sheet.h"
#include "shell/GameData.h"

namespace romp {
namespace {

constexpr Point kPouch{255, -100};
constexpr Point kCounts{225, 0};
constexpr double kDigitStep = 30;
constexpr Point kTitleOnRibbon{8, -290};

void drawFinds(Group& board, const Sheet& sheet, LevelProgress finds) {
    // Each number has room for one digit: 0 to 9 are drawn as they are, anything else as 0.
    const auto digit = [](int count) { return std::to_string(count >= 0 && count <= 9 ? count : 0); };
    sheet.createSingleObj(board, "pouch", kPouch);
    const auto counts = board.addGroup(kCounts);
    sheet.createSingleObj(counts, digit(finds.earned));
    // The three sprites stand at x 225, 255 and 285 on the board, which puts the slash right below
    // the pouch.
    sheet.createSingleObj(counts, "slash", {kDigitStep, 0});
    sheet.createSingleObj(counts, digit(finds.total), {2 * kDigitStep, 0});
}

void drawTitle(Group& board, const Sheet& sheet, const Sheet& titles, std::string_view spriteID) {
    const SizeInfo info = titles.getSizeInfo(spriteID);
    const auto banner = board.addGroup({info.ribbonType == "small" ? -15.0 : -8.0, 10});
    const auto ribbon = sheet.createSingleObj(banner, "ribbon_" + info.ribbonType);
    // Stretches the width alone, to suit the title; the height stays as drawn.
    ribbon->scale(info.ribbonScaleX, 1);
    ribbon->anchorY = 1;
    titles.createSingleObj(banner, spriteID, kTitleOnRibbon + Point{info.offX, info.offY})->anchorY = 1;
}

}  // namespace

void drawLoadingBoard(Group& board, const GameData& gameData, const std::string& languageId) {
    const Sheet sheet(board.runtime(), "s_loading_sprite");
    const LevelPlace& place = gameData.getCurrentPlace();
    const LoadingBoardLook& look = place.board;

    sheet.createSingleObj(board, "board");
    sheet.createSingleObj(board, look.holder, look.socket);
    // With level 4 as the furthest unlocked, levels 1 to 3 show their prize and 4 does not. The
    // last level has none after it to unlock, so it needs the second condition.
    if (place.number < gameData.getUnlockedLevel() || gameData.getIsGameComplete())
        sheet.createSingleObj(board, look.prize, look.socket + look.prizeOffset);
    // A level with nothing to find gets neither pouch nor counter.
    if (const LevelProgress finds = gameData.getLevelProgress(); finds.total > 0) drawFinds(board, sheet, finds);
    drawTitle(board, sheet, Sheet(board.runtime(), "s_titles_" + languageId), look.title);
}

}  // namespace romp
