/*
 * Tests how a coin total is typed in when the build is set for video captures. A tap on the coin
 * opens the field, posted keys edit the number, and enter makes it the player's total. The tests
 * then wait for the count to roll and compare the stored total with the digits on show.
 */
#include "game/kit/CoinDisplay.h"

#include "graphics/CommonGraphics.h"
#include "shell/GameData.h"
#include "shell/mapPlaces.h"
#include "support/ToolkitTest.h"

namespace romp {
namespace {

TEST(CoinDisplay, ABuildForFilmingLetsTheCoinsBeTypedIn) {
    test::ToolkitRig rig({}, {.forBeta = true, .forVideoCaptures = true});
    GameData gameData(rig.runtime.files(), rig.toolkit.settings, test::kMapPlaces);
    const CommonGraphics graphics(rig.toolkit);
    const CoinDisplay coins(rig.toolkit, gameData, graphics, *rig.world, false);

    rig.player.tapOn("coin");
    // The field goes from 77 to 779, back to 77 and on to 777.
    for (const char* key : {"7", "7", "9", "deleteBack", "7"})
        rig.runtime.input().post({key});
    rig.runtime.input().post({"enter"});
    rig.player.wait(5000);
    EXPECT_EQ(gameData.getCoinsEarned(), 777);
    EXPECT_EQ(rig.player.find("7").size(), 3u);
}

TEST(CoinDisplay, ForFilmingTheFieldListensOnceAndTheCountRollsInFromBlank) {
    test::ToolkitRig rig({}, {.forBeta = true, .forVideoCaptures = true});
    GameData gameData(rig.runtime.files(), rig.toolkit.settings, test::kMapPlaces);
    gameData.addCoinsEarned(45);
    const CommonGraphics graphics(rig.toolkit);
    const CoinDisplay coins(rig.toolkit, gameData, graphics, *rig.world, false);
    const auto isShown = [&](const char* digit) {
        return std::ranges::any_of(rig.player.find(digit), [](const Sighting& seen) { return seen.alpha > 0; });
    };
    ASSERT_TRUE(isShown("4") && isShown("5"));

    // The second tap comes while the field is open. If it made the field listen twice, the 2 would
    // be entered twice and give 122.
    for (const char* key : {"1", "2"}) {
        rig.player.tapOn("coin");
        rig.runtime.input().post({key});
        rig.player.tick();
    }
    rig.runtime.input().post({"enter"});
    rig.player.tick();
    // One tick after enter, the old 45 is gone and no 0 stands in for it.
    EXPECT_FALSE(isShown("0") || isShown("4") || isShown("5"));
    rig.player.wait(5000);
    // The typed number replaces the 45 coins and is not added to them, which would give 57.
    EXPECT_EQ(gameData.getCoinsEarned(), 12);
    EXPECT_TRUE(isShown("1") && isShown("2"));
}

}  // namespace
}  // namespace romp
