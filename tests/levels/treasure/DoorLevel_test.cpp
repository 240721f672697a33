#include <map>

#include "characters/Character.h"
#include "game/GameScene.h"
#include "levels/treasure/TreasureGame.h"
#include "levels/treasure/door/tunes.h"
#include "platform/scenes/SceneManager.h"
#include "shell/GameData.h"

namespace romp {
namespace {

using test::TreasureGame;
using testing::Contains;

/// A gem that is neither of these.
int otherThan(int a, int b = 0) {
    for (int gem = 1;; ++gem) {
        if (gem != a && gem != b) return gem;
    }
}

/// What the crew does, tick by tick: each reaction as it starts and each face as it is shown.
class CrewWatch {
public:
    struct Start {
        double ms;
        std::string id;
    };
    struct Face {
        double ms;
        Expression expression;
    };

    explicit CrewWatch(TreasureGame& game) : game_(game) {
        auto* scene = dynamic_cast<GameScene*>(game.runtime().scenes().getScene("game"));
        for (const CharacterType type :
             {CharacterType::Girl, CharacterType::Dufus, CharacterType::Captain, CharacterType::Granny})
            cast_[type] = scene->characters().find(type);
        watch_ = game.player().ticked.connect([this] { look(); });
    }

    std::vector<Start> starts(CharacterType type, std::string_view prefix, double fromMs) const {
        std::vector<Start> found;
        for (const Start& start : starts_.at(type)) {
            if (start.ms >= fromMs && start.id.starts_with(prefix)) found.push_back(start);
        }
        return found;
    }
    bool showed(CharacterType type, Expression expression, double fromMs, double toMs) const {
        return std::ranges::any_of(faces_.at(type), [&](const Face& face) {
            return face.expression == expression && face.ms >= fromMs && face.ms <= toMs;
        });
    }

private:
    void look() {
        const double now = game_.player().nowMs();
        for (const auto& [type, character] : cast_) {
            for (const auto& posture : character->postures()) {
                Animation*& last = shown_[posture.get()];
                if (posture->curAnim && posture->curAnim.get() != last)
                    starts_[type].push_back({now, posture->curAnim->id});
                last = posture->curAnim.get();
            }
            const auto face = character->getExpression();
            if (face && (faces_[type].empty() || faces_[type].back().expression != *face))
                faces_[type].push_back({now, *face});
        }
    }

    TreasureGame& game_;
    std::map<CharacterType, Character*> cast_;
    std::map<const Posture*, Animation*> shown_;
    std::map<CharacterType, std::vector<Start>> starts_;
    std::map<CharacterType, std::vector<Face>> faces_;
    Subscription watch_;
};

TEST(TreasureDoor, TheGirlMarvelsAtTheThirdDigAndEachOfTheTwoReactsOnceAsTheChestRises) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        TreasureGame game(seed);
        Player& player = game.player();
        const CrewWatch crew(game);
        std::map<std::string, double> holeAt;
        const Subscription holes = player.ticked.connect([&] {
            for (const char* hole : {"hole_3", "hole_4"}) {
                if (!holeAt.contains(hole) && player.findOnScreen(hole)) holeAt[hole] = player.nowMs();
            }
        });
        game.digUpChest();
        ASSERT_TRUE(holeAt.contains("hole_3") && holeAt.contains("hole_4"));
        EXPECT_TRUE(
            crew.showed(CharacterType::Girl, Expression::HappySurprised, holeAt["hole_3"] - 50, holeAt["hole_4"]));
        // She cheers once, half a second after the chest starts up; he only smiles.
        const auto cheers = crew.starts(CharacterType::Girl, "cheer_", holeAt["hole_4"] - 50);
        ASSERT_EQ(cheers.size(), 1u);
        EXPECT_NEAR(cheers[0].ms - holeAt["hole_4"], 500, 70);
        EXPECT_THAT(crew.starts(CharacterType::Dufus, "cheer_", holeAt["hole_4"] - 50), testing::IsEmpty());
    }
}

TEST(TreasureDoor, TheChestIsHalfSizeAndItsGemRisesHalfOfSevenHundredAboveIt) {
    TreasureGame game;
    Player& player = game.player();
    game.digUpChest();
    const Sighting chest = game.look("chest");
    EXPECT_NEAR(chest.width, 595 * 0.5, 1);
    // The gem pauses at the top of its rise before it flies.
    std::vector<double> gemY;
    const Subscription watch = player.ticked.connect([&] {
        if (const auto gem = player.findOnScreen("gem_magenda")) gemY.push_back(gem->y);
    });
    game.openChest();
    player.wait(1500);
    std::optional<double> top;
    for (size_t i = 2; i < gemY.size() && !top; ++i) {
        if (gemY[i] == gemY[i - 1] && gemY[i - 1] == gemY[i - 2] && gemY[i] < gemY[0] - 100) top = gemY[i];
    }
    ASSERT_TRUE(top);
    EXPECT_NEAR(*top - (chest.y + chest.height / 2), -350, 2);
}

TEST(TreasureDoor, AGemGoesOnlyIntoItsOwnSocketAndComesBackWhenMissed) {
    TreasureGame game;
    game.reachOffering();
    const Point own = game.look(TreasureGame::socketOf(1)).centre();
    const struct {
        const char* where;
        Point drop;
        bool places;
    } cases[] = {{"on the orange socket", game.look(TreasureGame::socketOf(2)).centre(), false},
                 {"on the sand", {1000, 1300}, false},
                 {"just outside its square", own + Point{160, 0}, false},
                 {"in a corner of its square", own + Point{140, -140}, true}};
    for (const auto& [where, drop, places] : cases) {
        SCOPED_TRACE(where);
        game.carry(1, drop);
        game.player().wait(2500);
        const Sighting gem = game.look(TreasureGame::gemOf(1));
        if (places) {
            EXPECT_NEAR(gem.x, own.x, 1);
            EXPECT_NEAR(gem.y, own.y, 1);
            EXPECT_NO_THROW(game.waitForOffer(2));
        } else {
            // Back in the girl's hand.
            EXPECT_GT(distance(gem.centre(), own), 300);
            EXPECT_NO_THROW(game.waitForOffer(1));
        }
    }
}

TEST(TreasureDoor, ANoteThatEndsAfterAFailedCopyDoesNotSpoilTheNextCopy) {
    TreasureGame game;
    game.reachOffering();
    game.placeAll();
    const std::vector<int> tune = game.listen();
    // A wrong tap and, quickly after it, the right one: the first fails the copy before the second's pulse ends.
    game.player().tap(game.look(TreasureGame::gemOf(otherThan(tune[0]))).centre());
    game.player().wait(100);
    game.player().tap(game.look(TreasureGame::gemOf(tune[0])).centre());
    game.player().wait(600);

    EXPECT_EQ(game.listen(), tune);
    game.tapGems(tune);
    game.player().wait(2000);
    EXPECT_EQ(game.locksOnDoor(), 6);
}

TEST(TreasureDoor, ATapThatOverlapsTheLastNoteOfACopyIsNotJudgedAgainstTheNextStage) {
    TreasureGame game;
    game.reachOffering();
    game.placeAll();
    const std::vector<int> tune = game.listen();
    game.tapGems({tune.begin(), tune.end() - 1});
    game.player().tap(game.look(TreasureGame::gemOf(tune.back())).centre());
    game.player().wait(100);
    game.player().tap(game.look(TreasureGame::gemOf(otherThan(tune.back(), tune[0]))).centre());

    bool rattled = false;
    game.player().waitUntil(
        [&] {
            rattled |= game.player().hears("error_locks_shake.mp3");
            return false;
        },
        3000);
    EXPECT_FALSE(rattled);
    // One tune player only, playing a tune of the second stage.
    EXPECT_THAT(treasure::tuneTable()[1], Contains(game.listen()));
    EXPECT_EQ(game.locksOnDoor(), 6);
}

TEST(TreasureDoor, IsOpenedByAPlayerWhoCameInAfterTheTune) {
    // The door plays a tune once and then waits for its copy; a player who came in later hears it only after a wrong
    // note.
    for (const size_t notesCopied : {0, 1}) {
        SCOPED_TRACE(testing::Message() << notesCopied << " notes copied before");
        TreasureGame game;
        game.reachOffering();
        game.placeAll();
        const std::vector<int> tune = game.listen();
        game.tapGems({tune.begin(), tune.begin() + static_cast<long>(notesCopied)});
        EXPECT_NO_THROW(game.openLocks());
        EXPECT_EQ(game.locksOnDoor(), 0);
    }
}

TEST(TreasureDoor, OpensWithNoSoundAtAll) {
    TreasureGame game;
    game.mute();
    game.reachOffering();
    game.placeAll();
    game.openLocks();
    EXPECT_TRUE(game.player().waitUntil([&] { return game.savedProgress().getIsGameComplete(); }, 5000));
}

TEST(TreasureDoor, IsWonAsSoonAsTheDoorBeginsToRise) {
    TreasureGame game;
    game.reachOffering();
    game.placeAll();
    game.openLocks();
    const double skullAtRest = game.look("skull.png").y;
    ASSERT_TRUE(game.player().waitUntil([&] { return game.look("skull.png").y < skullAtRest - 10; }, 8000));
    EXPECT_TRUE(game.savedProgress().getIsGameComplete());
    game.leave();
    EXPECT_TRUE(game.savedProgress().getIsGameComplete());
}

TEST(TreasureDoor, TheCrewCheersAndTheTwoRunInOnlyOnceTheSkullHasShrunk) {
    TreasureGame game;
    Player& player = game.player();
    game.reachOffering();
    // Upright, before the ring turns it.
    const double fullSkull = game.look("skull.png").width;
    game.placeAll();
    const CrewWatch crew(game);
    std::optional<double> shrunkAt;
    const Subscription watch = player.ticked.connect([&] {
        if (!shrunkAt && game.look("skull.png").width < fullSkull * 0.8 / 0.95 + 0.1) shrunkAt = player.nowMs();
    });
    game.openLocks();
    ASSERT_TRUE(player.waitUntil([&] { return shrunkAt.has_value(); }, 8000));
    player.wait(3000);
    for (const CharacterType runner : {CharacterType::Captain, CharacterType::Granny}) {
        const auto runs = crew.starts(runner, "run_", *shrunkAt - 2000);
        ASSERT_FALSE(runs.empty());
        EXPECT_NEAR(runs[0].ms, *shrunkAt, 70);
    }
    for (const CharacterType cheerer : {CharacterType::Girl, CharacterType::Dufus}) {
        const auto cheers = crew.starts(cheerer, "cheer_", *shrunkAt - 2000);
        ASSERT_FALSE(cheers.empty());
        EXPECT_NEAR(cheers[0].ms - *shrunkAt, 500, 70);
    }
}

}  // namespace
}  // namespace romp
