/*
 * Plays the octopus sea from start to end in a whole game and checks what a player would see and
 * hear. A Helmsman sails the ship and, unless told not to, fights the octopus, while a predicate
 * given to its sailUntil is asked again and again until it holds or the time runs out. Many of
 * these predicates also gather what they see on the way, in variables that the test checks
 * afterwards. Where every tick counts, a test listens to the player's tick signal instead,
 * directly or through a watch that records a row of glimpses. Sounds mark the stages of an
 * encounter: the call as it comes, the dive, the hit on the ship, the crash and the defeat.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/App.h"
#include "levels/LevelGame.h"
#include "levels/seaChecks.h"
#include "levels/seaOctopus/Octopus.h"
#include "levels/worldChecks.h"
#include "platform/display/Group.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/seaOctopus.h"
#include "playtest/walkthroughs/sighting.h"
#include "shell/GameData.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::test {
namespace {

/// The whole game, started on the octopus sea. It fails its test if it has logged an error by the time it ends.
class OctopusGame : public LevelGame {
public:
    explicit OctopusGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768})
        : LevelGame("a_seaOctopus", seed, screen) {}
};

using walkthrough::Helmsman;
using walkthrough::seen;

// Follows one encounter in order: the call, the blow that empties the ship of bombs, the defeat,
// the octopus leaving, and rocks coming near again. Each stage has its own time limit, so a
// failure tells where the encounter stuck.
TEST(SeaOctopusLevel, TheOctopusShakesTheBombsOffTheShipAndFiveThrowsBeatIt) {
    OctopusGame game(1, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    EXPECT_GT(helm.heldBombs(), 0) << "the ship came with bombs";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_hits_ship.mp3"); }, 8000));
    player.wait(500);
    EXPECT_EQ(helm.heldBombs(), 0) << "they went overboard";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_over.mp3"); }, 60'000)) << "the throws did not beat it";
    EXPECT_FALSE(player.hears("ship_crash.mp3"));
    EXPECT_TRUE(helm.sailUntil([&] { return !helm.octopus(); }, 6000)) << "it goes";
    EXPECT_TRUE(helm.sailUntil([&] { return firstRockX(player) && *firstRockX(player) < 2500; }, 8000))
        << "and the course behind it comes on";
}

bool hearsAny(const Player& player, std::string_view prefix) {
    return std::ranges::any_of(player.sounds(), [&](const std::string& sound) { return sound.starts_with(prefix); });
}

/// Which icon stands beside the counter in the bottom right corner.
std::string counterIcon(const Player& player) {
    // An icon counts when it is more than half opaque and lies within 150 units of the bottom and
    // 250 of the right edge. With both showing, the answer is "bomb+barrel_bucket", and with none
    // it is empty, so a comparison with one name also demands that the other is gone.
    std::string icon;
    for (const char* name : {"bomb", "barrel_bucket"}) {
        for (const Sighting& seen : player.find(name)) {
            if (seen.alpha > 0.5 && seen.y > player.screen().yMax - 150 && seen.x > player.screen().xMax - 250)
                icon += icon.empty() ? name : std::string("+") + name;
        }
    }
    return icon;
}

TEST(SeaOctopusLevel, InAFightTheCounterShowsTheBucketsAndBarrelsLeftTheDufusSpeaksAtEachThrowAndTheCrewCheersTheWin) {
    OctopusGame game(1, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    EXPECT_EQ(counterIcon(player), "bomb");
    ASSERT_TRUE(helm.sailUntil([&] { return counterIcon(player) == "barrel_bucket"; }, 10'000));
    EXPECT_EQ(helm.heldBombs(), 8) << "eight for the first octopus";
    int shown = 8;
    int spoken = 0;
    bool speaking = false;
    const auto watch = [&] {
        // The count may only stay or fall by one between two looks. From 8 to 7 passes; 8 to 6, or
        // back up to 9, fails here.
        if (const int held = helm.heldBombs(); held != shown) {
            EXPECT_EQ(held, shown - 1) << "one less at each throw";
            shown = held;
        }
        // A line lasts over many looks, so only the change from silence to speech is counted.
        const bool speaks = hearsAny(player, "dufus_throws");
        spoken += speaks && !speaking;
        speaking = speaks;
        return player.hears("oct_over.mp3");
    };
    ASSERT_TRUE(helm.sailUntil(watch, 60'000)) << "the throws did not beat it";
    EXPECT_LE(shown, 3) << "five hit it";
    // With 3 left, five have gone and at least 4 lines must have been heard: 8 - 3 - 1.
    EXPECT_GE(spoken, 8 - shown - 1) << "a line at every throw, but maybe the last, still in his hands";
    bool cheered[3] = {};
    // Each flag stays set once its line has been heard, since the three lines need not sound
    // together or last until the counter turns back.
    const auto cheers = [&] {
        cheered[0] = cheered[0] || hearsAny(player, "captain_victory");
        cheered[1] = cheered[1] || hearsAny(player, "dufus_victory");
        cheered[2] = cheered[2] || hearsAny(player, "granny_victory");
        return counterIcon(player) == "bomb";
    };
    ASSERT_TRUE(helm.sailUntil(cheers, 3000)) << "the bombs come back to the counter once it has turned over";
    EXPECT_TRUE(cheered[0] && cheered[1] && cheered[2]) << "the whole crew's victory lines";
    EXPECT_EQ(helm.heldBombs(), 0) << "the octopus took them";
}

TEST(SeaOctopusLevel, TheOctopusBobsInRocksWhileUpAndComesBackFromItsDivesTilt) {
    OctopusGame game(1, {1024, 768});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fight = false;
    // The sea line is at 1028. y grows downwards, so a smaller y is higher: the highest point is
    // kept with min and the lowest with max.
    const double seaY = 1536 / 2 + 260;
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    DisplayObject& octopus = *named(game.runtime().stage(), "octopus");
    DisplayObject& ship = *named(game.runtime().stage(), "ship");
    const double cameAt = player.nowMs();
    double highest = INFINITY;
    double lowest = -INFINITY;
    // The predicate is here for what it records; it ends by the clock, so the result of sailUntil
    // is not needed.
    helm.sailUntil(
        [&] {
            highest = std::min(highest, octopus.y);
            lowest = std::max(lowest, octopus.y);
            return player.nowMs() >= cameAt + 1600;
        },
        2000);
    EXPECT_LT(highest, seaY - 30) << "it bobs up";
    EXPECT_GT(lowest, seaY + 10) << "and down as it swims in";
    helm.sailUntil([&] { return player.nowMs() >= cameAt + 2600; }, 2000);
    EXPECT_NEAR(ship.rotation, 0, 0.5) << "the ship is level as the octopus comes up under it";

    // The fight: up, rocking about its lean, then down with a tilt that it comes back from.
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3") && octopus.y < seaY; }, 15'000));
    const double upAt = player.nowMs();
    int turns = 0;
    double lastRotation = octopus.rotation;
    double lastStep = 0;
    const auto up = [&] {
        // Rocking is counted only from 900 ms after the rise began, but lastRotation is kept up to
        // date before that too, so the first step counted is the change of a single look.
        if (player.nowMs() > upAt + 900) {
            const double step = octopus.rotation - lastRotation;
            // A turn is a step against the last one that moved. Steps of 0.2, 0 and -0.1 make one
            // turn: the still look leaves lastStep at 0.2, and 0.2 times -0.1 is below zero. The
            // starting 0 keeps the first step from counting.
            turns += step * lastStep < 0;
            if (step != 0) lastStep = step;
        }
        lastRotation = octopus.rotation;
        return player.hears("oct_down.mp3");
    };
    ASSERT_TRUE(helm.sailUntil(up, 8000)) << "it never dived";
    EXPECT_GE(turns, 1) << "it rocks while it is up";
    double tiltedTo = 0;
    double cameBack = -INFINITY;
    const auto down = [&] {
        // Each new lowest angle starts the way back afresh, so cameBack holds the most upright
        // angle since the deepest tilt. A dive to -20 that returns to -5 passes, as -5 is above
        // -20 + 10; a return to -12 does not.
        if (octopus.rotation < tiltedTo) {
            tiltedTo = octopus.rotation;
            cameBack = -INFINITY;
        }
        cameBack = std::max(cameBack, octopus.rotation);
        return player.hears("oct_moves.mp3");
    };
    ASSERT_TRUE(helm.sailUntil(down, 8000)) << "it never came up again";
    EXPECT_LT(tiltedTo, -15) << "tilted back as it dives";
    EXPECT_GT(cameBack, tiltedTo + 10) << "and turning upright again under water";
}

TEST(SeaOctopusLevel, OnceItsRiseHasEndedTheOctopusSinksALittleUntilItDives) {
    // It is let go to sink only when its stay outlasts its rise, as about one rise in ten does: the first fights of a
    // few games are watched, until one has such a rise.
    const double seaY = 1536 / 2 + 260;
    int sinkingRises = 0;
    // The seeds give different games, and the loop stops after the first one that showed a sinking
    // rise; only if all eight show none does the check at the end fail.
    for (std::uint64_t seed = 1; seed <= 8 && sinkingRises == 0; ++seed) {
        OctopusGame game(seed, {1024, 768});
        Player& player = game.player();
        Helmsman helm(player);
        helm.fight = false;
        ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
        DisplayObject& octopus = *named(game.runtime().stage(), "octopus");
        // Past the bomb-stealing scene, the fight: unhit, it rises five times before it makes for the ship.
        const double cameAt = player.nowMs();
        helm.sailUntil([&] { return player.nowMs() >= cameAt + 6500; }, 8000);
        for (int rise = 0; rise < 5; ++rise) {
            ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3") && octopus.y < seaY; }, 15'000));
            std::optional<double> sinkFrom;
            double sunk = 0;
            const auto up = [&] {
                const Body* body = octopus.body();
                // A dynamic body above the sea line is the sign that the octopus has been let go.
                // The first such look fixes the height to measure from, and sunk keeps the
                // distance of the latest one, positive when it is lower.
                if (body && body->type() == BodyType::Dynamic && octopus.y < seaY) {
                    if (!sinkFrom) sinkFrom = octopus.y;
                    sunk = octopus.y - *sinkFrom;
                }
                return player.hears("oct_down.mp3");
            };
            // No dive sound within the limit means that it did not dive from this rise, so there
            // is nothing more to measure in this game.
            if (!helm.sailUntil(up, 8000)) break;  // the lunge
            // A rise that was cut short by its dive never let the octopus go, and tells nothing
            // about sinking.
            if (!sinkFrom) continue;
            ++sinkingRises;
            EXPECT_GT(sunk, 0) << "seed " << seed << ", rise " << rise << ": it sinks once it has risen";
            EXPECT_LT(sunk, 120) << "seed " << seed << ", rise " << rise << ": but only a little before it dives";
        }
    }
    EXPECT_GE(sinkingRises, 1) << "a stay that outlasts its rise lets the octopus go to sink";
}

/// What a look at the octopus and the ship after a tick shows.
struct Glimpse {
    double ms;
    double alpha;
    // Its sign tells which way the octopus is turned: below zero, it is turned to swim in from the
    // left.
    double xScale;
    double x;
    double y;
    double rotation;
    double shipX;
    /// Its call as it comes, "oct_moves", and its sound as it dives are heard.
    bool calls;
    bool dives;
    /// How far the curtain over a restart has closed.
    double curtain;
};

// Searches the tree under the object and gives the alpha of the most opaque curtain, or 0 if there
// is none, so "no curtain" and "fully open" read the same. The const_cast is only there to call
// asGroup; the children are just read.
double curtainAlpha(const DisplayObject& object) {
    if (const auto* curtain = dynamic_cast<const Curtain*>(&object)) return curtain->alpha;
    double alpha = 0;
    if (const Group* group = const_cast<DisplayObject&>(object).asGroup()) {
        for (const auto& child : group->children())
            alpha = std::max(alpha, curtainAlpha(*child));
    }
    return alpha;
}

/// Looks at the octopus and the ship after every tick, whoever plays.
class OctopusWatch {
public:
    // The octopus and the ship must already be on the stage, as both are looked up once and kept
    // by reference. The handler holds this watch's address, so the watch must stay where it was
    // made, and the game must outlive it.
    explicit OctopusWatch(OctopusGame& game)
        : octopus_(*named(game.runtime().stage(), "octopus")),
          ship_(*named(game.runtime().stage(), "ship")),
          looks_(game.player().ticked.connect([this, &game, &player = game.player()] {
              glimpses.push_back({player.nowMs(), octopus_.alpha, octopus_.xScale, octopus_.x, octopus_.y,
                                  octopus_.rotation, ship_.x, player.hears("oct_moves.mp3"),
                                  player.hears("oct_down.mp3"), curtainAlpha(game.runtime().stage())});
          })) {}

    std::vector<Glimpse> glimpses;
    /// The first glimpse at or after that time.
    const Glimpse& at(double ms) const {
        // The small allowance lets a tick that falls on the time but for rounding still count. A
        // time past the last glimpse gives the last one, so there must be at least one. The
        // reference holds only until the next tick, which may move the vector's contents.
        const auto found = std::ranges::find_if(glimpses, [ms](const Glimpse& g) { return g.ms >= ms - 1e-6; });
        return found == glimpses.end() ? glimpses.back() : *found;
    }
    /// When the sound began, from that time on; not one already heard at the first glimpse.
    std::vector<double> beginnings(bool Glimpse::*sound, double ms) const {
        std::vector<double> began;
        // Starting as heard keeps a sound that is already on at the first glimpse from counting as
        // begun. The loop runs over the earlier glimpses too, so a sound that began before ms and
        // is still on is not taken for a new one: heard at 100 and 120, silent at 140 and heard at
        // 160, it gives only 160.
        bool heard = true;
        for (const Glimpse& g : glimpses) {
            if (g.ms >= ms && g.*sound && !heard) began.push_back(g.ms);
            heard = g.*sound;
        }
        return began;
    }

private:
    DisplayObject& octopus_;
    DisplayObject& ship_;
    // Declared last, so that the glimpses and both references are ready before the handler is
    // connected, and the subscription is the first to go when the watch ends.
    Subscription looks_;
};

TEST(SeaOctopusLevel, TheBombStealingSceneBeginsAMomentAfterTheSensorComesUpUnderTheShipAndCallsAgainBeforeTheShake) {
    OctopusGame game(1, {1024, 768});
    Player& player = game.player();
    Helmsman helm(player);
    OctopusWatch watch(game);
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_hits_ship.mp3"); }, 60'000)) << "no octopus came";
    // The predicate never holds, so the helmsman simply sails on for the whole second and the
    // watch keeps filling.
    helm.sailUntil([] { return false; }, 1000);  // and on, until it has turned back level
    const auto shown = std::ranges::find_if(watch.glimpses, [](const Glimpse& g) { return g.alpha > 0; });
    // The next glimpse is read below as well, so it must exist too.
    ASSERT_TRUE(shown != watch.glimpses.end() && shown + 1 != watch.glimpses.end());
    // The ship meets the sensor: the octopus shows at once, but the scene is chosen a moment later, once the physics
    // has finished that step.
    EXPECT_GT(shown->xScale, 0) << "still unturned, where it hides";
    EXPECT_LT((shown + 1)->xScale, 0) << "turned to swim in from the left a tick later";
    const double sensorAt = shown->ms;
    // Under the ship at 2.7 s, and held there, where the ship then was, until it lifts it.
    const double underAt = watch.at(sensorAt + 2701).shipX - 100;
    // Ten looks, 100 ms apart from 2750 to 3650 ms, compare the octopus with one fixed x, so one
    // that followed the moving ship would be found out.
    for (double ms = sensorAt + 2750; ms < sensorAt + 3700; ms += 100) {
        SCOPED_TRACE(ms - sensorAt);
        EXPECT_NEAR(watch.at(ms).x, underAt, 2);
    }
    const std::vector<double> calls = watch.beginnings(&Glimpse::calls, sensorAt);
    ASSERT_EQ(calls.size(), 2u) << "as it comes, and once more 400 ms after it is under the keel";
    // The terms add up to 4101 ms: 1 for the moment before the scene begins, 3700 until it is
    // under the keel, and 400 more. The 40 allows for calls being noticed only on ticks.
    EXPECT_NEAR(calls[1] - sensorAt, 1 + 3700 + 400, 40);
    // At 4.7 s it turns back level in 800 ms, fast at first.
    EXPECT_NEAR(watch.at(sensorAt + 4700).rotation, -30, 0.01);
    // The turn is then 400 ms into its 800. Slowing down as a square, it has covered 1 - 0.5 * 0.5
    // = 0.75 of the way, which leaves -7.5 degrees; an even turn would still be at -15, outside
    // the 2 allowed.
    EXPECT_NEAR(watch.at(sensorAt + 5101).rotation, -30 * (1 - 0.75), 2);
    EXPECT_NEAR(watch.at(sensorAt + 5540).rotation, 0, 0.01);
}

TEST(SeaOctopusLevel, EachTimeItIsNearlyUpTheOctopusStaysOnlyItsWhileBeforeItDives) {
    OctopusGame game(1, {1024, 768});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fight = false;
    OctopusWatch watch(game);
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_hits_ship.mp3"); }, 60'000)) << "no octopus came";
    // A second after the blow that shakes the ship, so that what is heard and seen in the
    // bomb-stealing scene is not measured as part of the fight.
    const double fightFrom = player.nowMs() + 1000;
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("ship_crash.mp3"); }, 60'000)) << "it never struck";
    // The first octopus never cheats: it always rises to the same height, and stays 1400 to 2300 ms there, counted
    // from when it is within 70 of it, as it looks every 20 ms.
    const double upY = 1536 / 2 + 260 - seaOctopus::kRiseAboveSeaLine;
    // Its dives take it at least 200 below the sea line.
    constexpr double kDeepBelowUp = 300;
    std::vector<double> stays;
    double after = fightFrom;
    for (const double diveAt : watch.beginnings(&Glimpse::dives, fightFrom)) {
        // The octopus is still near the top when a dive begins, so looking for "up" straight from
        // there would match at once. It must first be seen more than 300 below its upper height,
        // and only then does the first glimpse within 70 of that height start a stay.
        const auto down = std::ranges::find_if(
            watch.glimpses, [&](const Glimpse& g) { return g.ms > after && g.y > upY + kDeepBelowUp; });
        const auto up = std::find_if(down, watch.glimpses.end(), [&](const Glimpse& g) { return g.y <= upY + 70; });
        // A dive with no such rise before it adds nothing. Up at 10,000 ms and diving at 11,800
        // gives a stay of 1800.
        if (up != watch.glimpses.end() && up->ms < diveAt) stays.push_back(diveAt - up->ms);
        after = diveAt;
    }
    ASSERT_GE(stays.size(), 4u) << "it comes up at its five places before it lunges";
    for (const double stay : stays) {
        EXPECT_GE(stay, 1400 - 40);
        // The stay may run 20 ms over, because the octopus looks at its height only that often;
        // the 40 on either side is for the ticks at which the test looks.
        EXPECT_LE(stay, 2300 + 20 + 40);
    }
}

TEST(SeaOctopusLevel, TheDufusThrowsJustBesideWhereHeStandsAtHisOwnSizeAndIdlesOnlyASecondAfter) {
    OctopusGame game(1, {1024, 768});
    Player& player = game.player();
    Helmsman helm(player);
    Group& ship = *named(game.runtime().stage(), "ship")->asGroup();
    // He stands in the middle of the deck, the thrower a little right of and above him.
    const auto sprite = [&](const auto& which) -> Sprite* {
        for (const auto& child : ship.children()) {
            auto* found = dynamic_cast<Sprite*>(child.get());
            if (found && which(*found)) return found;
        }
        return nullptr;
    };
    Sprite& dufus = *sprite([](const Sprite& s) { return s.x == 0; });
    // Looked up anew at each call, because the throwing sprite is there only during a throw, while
    // the standing one is found once and kept.
    const auto thrower = [&] { return sprite([](const Sprite& s) { return s.sequence().starts_with("throw"); }); };
    int throws = 0;
    std::optional<double> endedAt;
    std::vector<double> idlesAfterThrows;
    int idlesWhileThrowing = 0;
    bool throwing = false;
    std::string shows = dufus.sequence() + std::to_string(dufus.frame());
    const auto looks = player.ticked.connect([&] {
        const Sprite* throwing_ = thrower();
        // These checks run once for each throw, on the tick the throwing sprite is first seen, so
        // his place and order in the ship are those of its start.
        if (throwing_ && !throwing) {
            ++throws;
            EXPECT_NEAR(throwing_->x - dufus.x, 15, 0.5);
            EXPECT_NEAR(throwing_->y - dufus.y, -5, 0.5);
            EXPECT_EQ(throwing_->xScale, dufus.xScale) << "drawn at his own size";
            EXPECT_EQ(ship.placeOf(*throwing_), ship.placeOf(dufus) + 1) << "just in front of him, behind the hull";
            EXPECT_FALSE(dufus.isVisible);
            // A new throw drops an end still waiting for its idle, so no idle is measured from the
            // throw before.
            endedAt.reset();
        }
        if (!throwing_ && throwing) endedAt = player.nowMs();
        throwing = throwing_ != nullptr;
        // An idle begins "animate" afresh.
        const std::string now = dufus.sequence() + std::to_string(dufus.frame());
        // The name and frame are joined, so "animate1" is the first frame of that sequence, and
        // the comparison with the last look lets it count once however many ticks it stays.
        if (now == "animate1" && shows != now) {
            if (throwing) ++idlesWhileThrowing;
            // Taking the end away as it is read means that just the first idle after a throw is
            // measured, not those that follow it.
            if (endedAt) idlesAfterThrows.push_back(player.nowMs() - *std::exchange(endedAt, std::nullopt));
        }
        shows = now;
    });
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_over.mp3"); }, 90'000)) << "the throws did not beat it";
    EXPECT_GE(throws, 5);
    EXPECT_EQ(idlesWhileThrowing, 0) << "he does not idle while he throws";
    ASSERT_FALSE(idlesAfterThrows.empty());
    for (const double idle : idlesAfterThrows)
        EXPECT_NEAR(idle, 1000, 34) << "idling a second after a throw";
}

TEST(SeaOctopusLevel, AHitsStarsStayOnlyUntilTheBottomOfTheDiveAndTheBucketsAndBarrelsComeShuffled) {
    OctopusGame game(3, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    // The sea line, and the octopus's body as it lies at the bottom of its shallowest dive, 200 below that line.
    const double seaY = player.screen().yMin + player.screen().height() / 2 + 260;
    const double bodyDivedBelow = seaY + 200 + 90 - 30;
    std::vector<std::string> thrown;
    std::map<std::string, size_t> flying;
    int hits = 0;
    int starsGoneDeep = 0;
    bool starsShown = false;
    const auto watch = [&] {
        for (const char* type : {"bucket", "barrel"}) {
            const size_t now =
                std::ranges::count_if(player.find(type), [](const Sighting& s) { return s.alpha > 0.5; });
            // More of a kind in view than at the last look means one has been thrown. Those at
            // half opacity or less are left out, so one that is kept hidden or is fading does not
            // count.
            if (now > flying[type]) thrown.emplace_back(type);
            flying[type] = now;
        }
        const bool stars = !player.find("stars").empty();
        if (stars && !starsShown) ++hits;
        // The stars vanishing is the moment that matters: right then the octopus must still be
        // found, and lie deeper than the mark worked out above.
        if (!stars && starsShown) {
            const std::optional<Sighting> foe = helm.octopus();
            EXPECT_TRUE(foe && foe->y > bodyDivedBelow) << "the stars went before the bottom of the dive";
            ++starsGoneDeep;
        }
        starsShown = stars;
        return player.hears("oct_over.mp3");
    };
    ASSERT_TRUE(helm.sailUntil(watch, 200'000)) << "the first octopus was not beaten";
    EXPECT_GE(starsGoneDeep, 3) << "after each of the four hits before the last, once it had dived";
    EXPECT_TRUE(starsShown) << "the last hit's stars stay as it floats off";
    ASSERT_GE(thrown.size(), 5u);
    EXPECT_LE(thrown.size(), 8u) << "eight are handed to the ship for the first octopus";
    // Handed out from a shuffle of the nine, which take turns: two of a kind follow each other now and then.
    EXPECT_TRUE(std::ranges::adjacent_find(thrown) != thrown.end()) << testing::PrintToString(thrown);
}

TEST(SeaOctopusLevel, ABucketOrBarrelThatHitsTheOctopusIsDrawnInFrontOfItFromTheTickOfTheHit) {
    OctopusGame game(1, {1024, 768});
    Player& player = game.player();
    Helmsman helm(player);
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    DisplayObject& octopus = *named(game.runtime().stage(), "octopus");
    // Places can be compared only within one group, so the thrown ones are looked for among the
    // octopus's own siblings.
    const Group& layer = *octopus.parent();
    // A hit knocks a thrown one up and back, far harder than the throw lobs it.
    std::map<const DisplayObject*, double> lastSpeedY;
    std::map<std::string, int> hits;
    const auto looks = player.ticked.connect([&] {
        for (const auto& child : layer.children()) {
            const std::string type(child->pictureName());
            const Body* body = child->body();
            if ((type != "bucket" && type != "barrel") || !body || !body->isActive()) continue;
            const double speedY = body->linearVelocity().y;
            // The exchange stores this tick's speed and gives back the last, so a hit counts only
            // on the tick where the upward speed passes 500: -200 then -800 is a hit, and -700
            // after that is not another. One seen for the first time starts from 0.
            if (std::exchange(lastSpeedY[child.get()], speedY) > -500 && speedY < -500) {
                ++hits[type];
                EXPECT_GT(layer.placeOf(*child), layer.placeOf(octopus)) << type << " at " << player.nowMs();
            }
        }
    });
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_over.mp3"); }, 60'000)) << "the throws did not beat it";
    EXPECT_GE(hits["bucket"] + hits["barrel"], 5) << "each of the hits that beat it was seen";
    EXPECT_GT(hits["bucket"], 0);
    EXPECT_GT(hits["barrel"], 0);
}

TEST(SeaOctopusLevel, AnOctopusThatReachesTheShipWrecksItAndIsFoughtAgainAfterTheRestart) {
    OctopusGame game(1, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fight = false;
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    ASSERT_TRUE(helm.sailUntil([&] { return counterIcon(player) == "barrel_bucket"; }, 10'000));
    // Watched only from here, once the counter has changed, because the shake that took the bombs
    // plays the same sound.
    bool thumped = false;
    const auto crashed = [&] {
        thumped = thumped || player.hears("oct_hits_ship.mp3");
        return player.hears("ship_crash.mp3");
    };
    ASSERT_TRUE(helm.sailUntil(crashed, 60'000)) << "it never struck";
    // The "&& false" keeps the predicate from ever ending the wait, yet crashed() still runs at
    // each look and would notice a thump up to 1500 ms after the crash.
    helm.sailUntil([&] { return crashed() && false; }, 1500);
    EXPECT_FALSE(thumped) << "its catch is heard in the ship's crash, with no thump of its own";
    // On a wide screen the ship comes back to the octopus's sensor at once, and the octopus is up again as soon as
    // the curtain that hid it going has opened.
    EXPECT_TRUE(helm.sailUntil([&] { return !seen(player, "ship_mid"); }, 3000)) << "the wreck fades";
    EXPECT_TRUE(helm.sailUntil([&] { return seen(player, "ship_mid").has_value(); }, 3000)) << "and is whole again";
    // The helmsman left the first octopus alone so that it would strike; now he fights, to show
    // that the encounter can be won after a restart.
    helm.fight = true;
    ASSERT_TRUE(helm.sailUntil([&] { return helm.octopus().has_value(); }, 20'000)) << "it comes back";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_over.mp3"); }, 60'000)) << "and is beaten this time";
}

TEST(SeaOctopusLevel, AfterARestartTheOctopusComesBackOnlyOnceTheCurtainHasOpenedOnEveryScreen) {
    // On the wider screens the restarted ship stands in the octopus's sensor at once, on the narrower ones it sails
    // into it soon after.
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1280, 720}, PixelSize{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        OctopusGame game(1, screen);
        Player& player = game.player();
        Helmsman helm(player);
        helm.fight = false;
        ASSERT_TRUE(helm.sailUntil([&] { return player.hears("ship_crash.mp3"); }, 90'000)) << "it never struck";
        // Begun only after the crash, so neither the first encounter nor an earlier curtain is
        // among its glimpses.
        OctopusWatch watch(game);
        // Both searches run afresh at each call, since the vector grows with every tick and an
        // iterator kept from before could be left dangling.
        const auto restarted = [&] {
            return std::ranges::find_if(watch.glimpses, [](const Glimpse& g) { return g.curtain == 1; });
        };
        const auto comes = [&] {
            // The search begins with the glimpse in which the curtain is fully closed, so an
            // octopus still showing behind it then would be taken for one that came back too
            // early.
            return std::find_if(restarted(), watch.glimpses.end(), [](const Glimpse& g) { return g.alpha > 0; });
        };
        ASSERT_TRUE(helm.sailUntil([&] { return restarted() != watch.glimpses.end(); }, 5000)) << "no restart";
        // Asked only after the restart was seen: until then both searches give the end.
        ASSERT_TRUE(helm.sailUntil([&] { return comes() != watch.glimpses.end(); }, 10'000)) << "it does not come back";
        EXPECT_EQ(comes()->curtain, 0) << "it comes once the curtain has opened, where a child sees it";
    }
}

TEST(SeaOctopusLevel, ARestartPutsTheOctopusAndTheBucketsAndBarrelsAwayOnlyOnceTheCurtainHasClosed) {
    OctopusGame game(1, {1024, 768});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fight = false;
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("ship_crash.mp3"); }, 90'000)) << "it never struck";
    ASSERT_TRUE(helm.sailUntil([&] { return !seen(player, "ship_mid"); }, 3000)) << "the wreck fades";
    const double fadedAt = player.nowMs();
    const std::optional<Sighting> before = helm.octopus();
    ASSERT_TRUE(before);
    // The curtain takes half a second to close.
    while (player.nowMs() < fadedAt + 400) {
        player.wait(100);
        ASSERT_TRUE(helm.octopus()) << "gone at " << player.nowMs() - fadedAt << " ms, before the curtain hid it";
        EXPECT_EQ(counterIcon(player), "barrel_bucket");
        EXPECT_EQ(helm.heldBombs(), 8);
    }
    // This brings the clock to about 700 ms, past the half second that the curtain takes.
    player.wait(300);
    EXPECT_FALSE(helm.octopus()) << "put away behind the curtain";
    EXPECT_EQ(counterIcon(player), "bomb");
    EXPECT_EQ(helm.heldBombs(), 0);
}

TEST(SeaOctopusLevel, NineBombsFiredAtTheWreckAsFastAsTheShipLetsBringDownTheSailWithTheGem) {
    OctopusGame game(2, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    // The helmsman must leave his bombs alone here, as the test fires them itself.
    helm.fireAtWreck = false;
    // Standing still is not enough to know the wreck by: no octopus may be in sight, and at least
    // nine bombs must be aboard.
    const auto armedAtTheWreck = [&] { return helm.standsStill() && !helm.octopus() && helm.heldBombs() >= 9; };
    ASSERT_TRUE(helm.sailUntil(armedAtTheWreck, 420'000)) << "never came to the wreck with its bombs";
    // Each flies on through what those before it broke, to the next rock or piece.
    while (helm.heldBombs() > 0) {
        player.tap(player.waitFor("ship_mid").centre());
        player.wait(150);
    }
    ASSERT_TRUE(helm.sailUntil([&] { return player.scene() != "game"; }, 30'000)) << "the gem is not won";
    player.waitForScene("navMap");
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 8);
}

TEST(SeaOctopusLevel, ItsWalkthroughTakesOverAtTheWreckPastTheLastOctopus) {
    OctopusGame game(2, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fireAtWreck = false;
    ASSERT_TRUE(helm.sailUntil([&] { return helm.standsStill() && !helm.octopus() && helm.heldBombs() >= 9; }, 420'000))
        << "never came to the wreck";
    // The walkthrough is handed a game already at the wreck, with the ship armed and the octopuses
    // behind it, and must carry on from there to the win without throwing.
    EXPECT_NO_THROW(walkthrough::playSeaOctopus(player));
    player.waitForScene("navMap");
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 8);
}

TEST(SeaOctopusLevel, TheCourseScrollsPastTheShipUnderMountainsWithTheLevelsTreasuresOnTheSeaFloor) {
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1920, 1080}, PixelSize{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        // The width serves as the seed as well, so each screen gets a course of its own.
        OctopusGame game(screen.width, screen);
        Player& player = game.player();
        EXPECT_EQ(player.find("treasure_1_coins").size(), 9u) << "one chest for each of the level's finds";
        // Either picture may be used for a piece of the range, so the two are counted together.
        EXPECT_GE(player.find("levels/seaOctopus/back_mountains_var1.jpg").size() +
                      player.find("levels/seaOctopus/back_mountains_var2.jpg").size(),
                  6u);
        // An ASSERT that fails in this helper ends the helper alone, so the song is still checked
        // after it.
        expectTheCourseScrollsPastTheShip(player);
        EXPECT_TRUE(player.hears("oct_song.mp3"));
    }
}

/// The mean gap from each plant on the sea floor to the next, among the treasures and past the last of them.
std::pair<double, double> plantGaps(const Player& player) {
    // The treasures are counted as plants too, since they take places in the same row; without
    // them each one would leave a gap twice as wide.
    std::vector<double> plants;
    for (const char* kind : {"veg_1", "veg_2", "veg_3", "treasure_1", "treasure_2", "treasure_3"}) {
        for (const Sighting& plant : player.find(kind))
            plants.push_back(plant.x);
    }
    std::ranges::sort(plants);
    double lastCoins = -INFINITY;
    for (const Sighting& coins : player.find("treasure_1_coins"))
        lastCoins = std::max(lastCoins, coins.x);
    // The gaps between sorted places add up to last minus first, so that is divided by one less
    // than their number: 0, 1500 and 2700 give 2700 / 2 = 1350. Each stretch needs at least two
    // plants.
    const auto meanGap = [](std::span<const double> xs) { return (xs.back() - xs.front()) / (xs.size() - 1); };
    // A plant exactly at the last coins still belongs to the treasures. The gap that spans the two
    // stretches is in neither mean.
    const auto past = std::ranges::upper_bound(plants, lastCoins);
    return {meanGap({plants.begin(), past}), meanGap({past, plants.end()})};
}

TEST(SeaOctopusLevel, PastItsTreasuresTheSeaFloorIsPlantedCloser) {
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1920, 1080}, PixelSize{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        OctopusGame game(screen.width, screen);
        const auto [amongTreasures, pastThem] = plantGaps(game.player());
        // Each plant's gap is drawn at random, and the stretches' ends come between the plants.
        EXPECT_GT(amongTreasures, 1350) << "about one plant every 1500 units among the treasures";
        // The mark of 1350 lies halfway between 1500 and 1200, which leaves either mean 150 units
        // to stray by chance.
        EXPECT_LT(pastThem, 1350) << "and one every 1200 past them";
    }
}

TEST(SeaOctopusLevel, AShipThatRunsIntoARockBreaksUpAndSailsAgainFromTheStart) {
    OctopusGame game;
    Player& player = game.player();
    // There is no helmsman here: nobody steers, so the ship sails on until a rock stops it.
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("ship_crash.mp3"); }, 15'000)) << "no crash";
    player.wait(3000);
    const auto inBand = [&] {
        const double x = player.waitFor("ship_mid").x;
        return x >= 250 && x <= 600;
    };
    EXPECT_TRUE(player.waitUntil(inBand, 3000)) << "the ship is back whole at its place";
    const double x = player.waitFor("ship_mid").x;
    // The smallest x of all the rock pieces is taken, so even one piece left beside or behind the
    // ship fails this, and the nearest must be over 800 ahead.
    EXPECT_GT(*firstRockX(player), x + 800) << "with the course set back to its start";
}

TEST(SeaOctopusLevel, LeavesNothingBehind) {
    OctopusGame game;
    expectLeavesNothingBehind(game, 7, "oct_song.mp3");
}

TEST(SeaOctopusLevel, LeftByTheBackButtonAtAnyMomentOfAnEncounterOrAtTheWreckLeavesNothingBehind) {
    OctopusGame game;
    Player& player = game.player();
    // The helmsman fights each octopus, but for the moment one wrecks the ship.
    const auto sailUntil = [&player](std::function<bool(Helmsman&)> hasCome, bool fight = true) {
        return [&player, hasCome = std::move(hasCome), fight] {
            Helmsman helm(player);
            helm.fight = fight;
            return helm.sailUntil([&] { return hasCome(helm); }, 420'000);
        };
    };
    const auto inTheAir = [&](Helmsman&) {
        for (const char* item : {"bucket", "barrel"}) {
            for (const Sighting& seen : player.find(item))
                if (seen.alpha > 0.5) return true;
        }
        return false;
    };
    const auto firingAtTheWreck = [&](Helmsman& helm) {
        return helm.standsStill() && !helm.octopus() && !player.find("bomb").empty();
    };
    // Each moment pairs words for the failure message with the step that sails to it. Only the
    // wreck of the ship passes false for the fight, since an octopus that is beaten would never
    // strike.
    const LeavingMoment moments[] = {
        {"as it shakes the ship", sailUntil([&](Helmsman&) { return player.hears("oct_hits_ship.mp3"); })},
        {"with a bucket or barrel in the air", sailUntil(inTheAir)},
        {"as it floats off beaten", sailUntil([&](Helmsman&) { return player.hears("oct_over.mp3"); })},
        {"as it wrecks the ship", sailUntil([&](Helmsman&) { return player.hears("ship_crash.mp3"); }, false)},
        {"firing at the wreck", sailUntil(firingAtTheWreck)},
        {"as the gem flies", sailUntil([&](Helmsman&) { return game.app().hasWon("a_seaOctopus"); })},
    };
    expectLeftByTheArrowAtEachMomentLeavesNothingBehind(game, 7, "oct_song.mp3", moments);
}

}  // namespace
}  // namespace romp::test
