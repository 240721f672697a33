#include <map>

#include "characters/Character.h"
#include "game/GameScene.h"
#include "levels/treasure/TreasureGame.h"
#include "levels/treasure/door/tunes.h"
#include "platform/scenes/SceneManager.h"
#include "platform/time/Clock.h"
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

Character& member(TreasureGame& game, CharacterType type) {
    return *dynamic_cast<GameScene*>(game.runtime().scenes().getScene("game"))->characters().find(type);
}

/// Where the hint hand's fingertip is.
Point fingertip(const Sighting& hand) {
    return hand.centre() - Point{(0.5 - 0.38) * hand.width, (0.5 - 0.1) * hand.height};
}

/// The hint hand's next show, from its first sighting to the end of its gesture.
std::vector<Sighting> nextHint(Player& player, double timeoutMs = 30'000) {
    std::vector<Sighting> shown;
    const auto hand = [&] {
        const auto found = player.find("help_hand.png");
        return found.empty() || found.back().alpha == 0 ? std::nullopt : std::optional(found.back());
    };
    if (!player.waitUntil([&] { return hand().has_value(); }, timeoutMs)) return shown;
    for (auto seen = hand(); seen; seen = hand()) {
        shown.push_back(*seen);
        player.tick();
    }
    return shown;
}

TEST(TreasureDoor, TheSwipeHintRisesFromJustAboveTheGemInTheGirlsHand) {
    TreasureGame game;
    Player& player = game.player();
    game.digUpGem();
    for (const int gem : {1, 2}) {
        SCOPED_TRACE(gem);
        if (gem == 2) game.carry(1, game.look(TreasureGame::socketOf(1)).centre());
        const std::vector<Sighting> hint = nextHint(player);
        ASSERT_FALSE(hint.empty());
        const Sighting held = game.look(TreasureGame::gemOf(gem));
        // It rests at the top of its swipe, 400 above its start.
        const auto top = std::ranges::min(hint, {}, &Sighting::y);
        const Point start = fingertip(top) + Point{0, 400};
        EXPECT_TRUE(player.screen().contains(start));
        EXPECT_NEAR(start.x, held.x, 5);
        EXPECT_NEAR(start.y, held.y - 40, 8);
    }
}

TEST(TreasureDoor, AGemIsTakenFromTheGirlsHandWithinARingRoundItsPicture) {
    // The gem's picture is 190 wide; its hit area is a circle of 152 round its middle.
    const struct {
        Point fromMiddle;
        bool takes;
    } cases[] = {{{110, 0}, true}, {{0, -120}, true}, {{100, 100}, true}, {{0, -170}, false}};
    for (const auto& [fromMiddle, takes] : cases) {
        SCOPED_TRACE(testing::Message() << fromMiddle.x << ", " << fromMiddle.y);
        TreasureGame game;
        Player& player = game.player();
        game.reachOffering();
        const Point from = game.waitForOffer(1).centre() + fromMiddle;
        const Point to = game.look(TreasureGame::socketOf(1)).centre() + fromMiddle;
        player.down(from);
        player.slide(from, to, 600);
        player.up(to);
        EXPECT_EQ(player.waitUntil([&] { return game.isPlaced(1); }, 2000), takes);
    }
}

TEST(TreasureDoor, TheChestShowsInTheFirstHoleAndRisesFromThere) {
    TreasureGame game;
    Player& player = game.player();
    std::optional<double> firstHoleAt;
    std::optional<double> buriedY;
    const Subscription watch = player.ticked.connect([&] {
        if (firstHoleAt || !player.findOnScreen("hole_1")) return;
        firstHoleAt = player.nowMs();
        buriedY = game.look("chest").y;
        // The mark stays under the holes.
        const std::vector<Sighting> mark = player.find("xmark");
        EXPECT_TRUE(!mark.empty() && mark.back().alpha == 0.75);
    });
    // He is glad as he sets off to dig, and not again at the end of his first dig: only his digging is heard.
    std::vector<std::string> playing;
    std::vector<std::string> voicedAfterFirstHole;
    const Subscription ears = player.ticked.connect([&] {
        const std::vector<std::string> now = player.sounds();
        for (const std::string& sound : now) {
            if (firstHoleAt && player.nowMs() < *firstHoleAt + 2000 && sound.starts_with("dufus_") &&
                !sound.starts_with("dufus_dig") && std::ranges::find(playing, sound) == playing.end())
                voicedAfterFirstHole.push_back(sound);
        }
        playing = now;
    });
    game.digUpChest();
    ASSERT_TRUE(firstHoleAt);
    EXPECT_THAT(voicedAfterFirstHole, testing::IsEmpty());
    const Sighting risen = game.look("chest");
    EXPECT_NEAR(*buriedY - risen.y, 220 - 60, 1);

    // The hint taps the chest two fifths of its height above its lower edge, counting its tap area, which reaches
    // 75 above it.
    const std::vector<Sighting> hint = nextHint(player);
    ASSERT_FALSE(hint.empty());
    const Point tap = fingertip(hint.front());
    EXPECT_NEAR(tap.x, risen.x, 1);
    EXPECT_NEAR(tap.y, risen.y + risen.height / 2 - (risen.height + 75) / 2.5, 0.5);
}

/// The shadow that lies under that x.
std::optional<Sighting> shadowUnder(const Player& player, double x) {
    std::optional<Sighting> nearest;
    for (const Sighting& shadow : player.find("shadow")) {
        if (std::abs(shadow.x - x) < 20 && (!nearest || std::abs(shadow.x - x) < std::abs(nearest->x - x)))
            nearest = shadow;
    }
    return nearest;
}

TEST(TreasureDoor, TheDufusStopsAtHisSpotWithoutSkiddingPastIt) {
    TreasureGame game;
    const CrewWatch crew(game);
    game.digUpChest();
    std::vector<std::string> toFirstDig;
    for (const auto& start : crew.starts(CharacterType::Dufus, "", 0)) {
        if (start.id.starts_with("dig_")) break;
        if (!start.id.starts_with("idle")) toFirstDig.push_back(start.id);
    }
    // He walks in, and later runs to the mark and digs where his run ends.
    EXPECT_THAT(toFirstDig, testing::ElementsAre("walk_dufus", "stop_walk_dufus", "run_dufus", "stop_run_dufus"));
}

TEST(TreasureDoor, TheGemsShadowIsThePatchOfShadeMadeSmaller) {
    TreasureGame game;
    Player& player = game.player();
    game.reachOffering();
    // The patch under the palm behind the dufus is stretched to one and a half times its width.
    const std::optional<Sighting> palms = shadowUnder(player, 250);
    ASSERT_TRUE(palms);
    const double patch = palms->width / 1.5;
    // Dropped on the sand, the gem comes down onto its shadow, which grows to nearly its full size.
    game.carry(1, {1000, 1300});
    double widest = 0;
    player.waitUntil(
        [&] {
            const auto gem = player.findOnScreen(TreasureGame::gemOf(1));
            const auto shadow = gem ? shadowUnder(player, gem->x) : std::nullopt;
            // Not once it is back in her hand.
            if (shadow && shadow->alpha > 0 && gem->y > 1300) widest = std::max(widest, shadow->width);
            return false;
        },
        1500);
    EXPECT_LT(widest, 0.4 * patch);
    EXPECT_GT(widest, 0.9 * 0.4 * patch);
}

TEST(TreasureDoor, EachFaceOrCheerOfTheDufusAtAPlacedGemIsRemembered) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        TreasureGame game(seed);
        Player& player = game.player();
        Character& dufus = member(game, CharacterType::Dufus);
        game.reachOffering();
        for (int gem = 1; gem <= 7; ++gem) {
            game.waitForOffer(gem);
            const auto before = dufus.getExpression();
            const Animation* moving = dufus.getActive().curAnim.get();
            game.carry(gem, game.look(TreasureGame::socketOf(gem)).centre());
            const Animation* now = dufus.getActive().curAnim.get();
            const bool cheers = now && now != moving && now->id.starts_with("cheer");
            if (dufus.getExpression() != before || cheers) {
                EXPECT_EQ(dufus.lastPlaceGemExprTime, player.nowMs()) << "gem " << gem;
            }
            if (!player.waitUntil([&] { return game.isPlaced(gem); }, 2000)) FAIL() << "gem " << gem;
        }
    }
}

TEST(TreasureDoor, TheCaptainAndTheGrannyStopBesideTheTwoAsTheDoorRises) {
    TreasureGame game;
    Player& player = game.player();
    game.reachOffering();
    game.placeAll();
    game.openLocks();
    player.wait(12'000);
    const struct {
        CharacterType runner;
        CharacterType beside;
        double offset;
    } cases[] = {{CharacterType::Captain, CharacterType::Dufus, -450},
                 {CharacterType::Granny, CharacterType::Girl, 350}};
    for (const auto& [runner, beside, offset] : cases) {
        SCOPED_TRACE(static_cast<int>(runner));
        const double x = member(game, runner).getActive().group->x;
        // Up to a stride past.
        EXPECT_NEAR(x, member(game, beside).getActive().group->x + offset, 60);
    }
}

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

TEST(TreasureDoor, TheGirlPointsAtTheRisenChestThreeToFiveSecondsAfterTheLastDigEnds) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        TreasureGame game(seed);
        Player& player = game.player();
        const CrewWatch crew(game);
        const Posture& digger = member(game, CharacterType::Dufus).right();
        std::optional<double> lastDigEnd;
        const Subscription watch = player.ticked.connect([&] {
            const bool digs = digger.curAnim && digger.curAnim->id == "dig_dufus";
            if (!lastDigEnd && !digs && player.findOnScreen("hole_4")) lastDigEnd = player.nowMs();
        });
        game.digUpChest();
        ASSERT_TRUE(lastDigEnd);
        player.wait(6000);
        // Armed as the dig ends, as after every dig, and not with her cheer, which comes 900 ms before that end; the
        // top has a tick to spare.
        const auto points = crew.starts(CharacterType::Girl, "point_", *lastDigEnd);
        ASSERT_FALSE(points.empty());
        EXPECT_GE(points[0].ms - *lastDigEnd, 3000);
        EXPECT_LE(points[0].ms - *lastDigEnd, 5000 + 40);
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

TEST(TreasureDoor, TheSecondGemComesAsTheGirlsCheerAtTheFirstEndsAndTheThirdAsSoonAsTheSecondIsIn) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        TreasureGame game(seed);
        Player& player = game.player();
        const Posture& girl = member(game, CharacterType::Girl).getActive();
        game.reachOffering();
        const Animation* cheer = nullptr;
        std::optional<double> cheerFrom, cheerTo;
        std::map<int, double> releasedAt, shownAt;
        const Subscription watch = player.ticked.connect([&] {
            const double now = player.nowMs();
            const Animation* anim = girl.curAnim.get();
            if (!cheer && anim && anim->id.starts_with("cheer_")) {
                cheer = anim;
                cheerFrom = now;
            } else if (cheer && !cheerTo && anim != cheer) {
                cheerTo = now;
            }
            for (const int gem : {2, 3}) {
                const std::vector<Sighting> seen = player.find(TreasureGame::gemOf(gem));
                if (!shownAt.contains(gem) && !seen.empty() && seen.back().alpha > 0) shownAt[gem] = now;
            }
        });
        for (const int gem : {1, 2}) {
            game.carry(gem, game.look(TreasureGame::socketOf(gem)).centre());
            releasedAt[gem] = player.nowMs();
            ASSERT_TRUE(player.waitUntil([&] { return shownAt.contains(gem + 1); }, 3000)) << "gem " << gem + 1;
        }
        // Each gem slides into its socket in 200 ms. There she cheers at the first, for the whole of her cheer (30
        // frames and the blend into it), and holds out the second as it ends; the third comes as soon as the second
        // is in, with no cheer. A gem held out shows from the next tick, as it begins to fade in.
        ASSERT_TRUE(cheerFrom && cheerTo);
        EXPECT_NEAR(*cheerFrom - releasedAt[1], 200, 1);
        EXPECT_GE(*cheerTo - *cheerFrom, 1000);
        EXPECT_NEAR(shownAt[2] - *cheerTo, kTickMs, 1);
        EXPECT_NEAR(shownAt[3] - releasedAt[2], 200 + kTickMs, 1);
        EXPECT_LT(*cheerTo, releasedAt[2]);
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
