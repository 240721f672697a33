/*
 * Runs the maze's quakes as a chain of timers: startEarthquake ends by calling arm, which draws
 * the wait until the next one. A quake first lets the crew react, then shakes the view and fills
 * the overlay with rocks, sparks and fireballs. These take themselves off the overlay by their own
 * timers, so no list of them is kept here. The fireballs of one quake share a direction and a tilt
 * through two optionals that startEarthquake holds and the first dropFireball call fills.
 */
#include "levels/cave/maze/Quakes.h"

#include <cmath>
#include <vector>

#include "characters/actions/frights.h"
#include "levels/cave/maze/Cavern.h"
#include "levels/cave/maze/MazeCrew.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common/random.h"
#include "toolkit/common/tweens.h"

namespace romp::cave {
namespace {

constexpr int kShortestGapMs = 15000;
constexpr int kLongestGapMs = 25000;
constexpr double kEmitterAboveTop = 30;
constexpr double kRocksMs = 4000;
constexpr double kSparksMs = 10000;
constexpr double kFireballMs = 6000;
constexpr double kSecondRocksDelay = 800;
constexpr double kFireballBelowBottom = 600;

}  // namespace

Quakes::Quakes(Cavern& cavern, MazeCrew& crew) : cavern_(cavern), crew_(crew) {
    arm();
}

void Quakes::arm() {
    next_ = cavern_.runtime.timers().after(cavern_.runtime.random().between(kShortestGapMs, kLongestGapMs),
                                           [this] { startEarthquake(); });
}

// Rocks and fireballs already on the overlay are left to finish by their own timers. A later
// startEarthquake would arm the chain again.
void Quakes::stop() {
    next_.cancel();
    cavern_.view().stopShake();
}

// Goes through the crew in random order. A caver whose whole body is free has a one in three
// chance of a scream or a scare, and the count stops this after two. One with only the face free
// just changes expression.
void Quakes::frighten() {
    Random& random = cavern_.runtime.random();
    int bodyReactions = 0;
    for (Caver* caver : common::shuffleTable(random, std::vector<Caver*>{&crew_.granny, &crew_.girl, &crew_.captain})) {
        const Readiness state = crew_.readiness(*caver);
        bool reacted = false;
        if (state == Readiness::All && bodyReactions <= 1 && random.upTo(3) == 1) {
            if (random.upTo(2) == 1) {
                scream(caver->character, {.type = random.upTo(2) == 1 ? ScreamType::Up : ScreamType::Normal});
            } else {
                scare(caver->character, {.useXPos = false});
            }
            ++bodyReactions;
            reacted = true;
        } else if (state == Readiness::Face) {
            caver->character.setExpression(random.upTo(3) == 1 ? Expression::Scared : Expression::Sad);
        }
        // After a body reaction there is a one in four chance that the rest of the crew is passed
        // over; a change of expression does not end the round.
        if (reacted && random.upTo(4) == 1) return;
    }
}

void Quakes::startEarthquake() {
    frighten();
    cavern_.sounds.playSound("earthquake");
    // Matters when a quake is started from outside while the timer still waits: without it the old
    // timer would start a second chain beside the one armed below.
    next_.cancel();
    cavern_.view().shake({.loops = 35, .bothDirections = true});

    const Screen& screen = cavern_.screen;
    const auto fall = [&](const char* file, double delay, double lasts) {
        const auto emitter = cavern_.overlay().add<Emitter>(file, Emitter::Space::Parent);
        emitter->setPosition({screen.halfW, screen.topEdge - kEmitterAboveTop});
        emitter->isVisible = false;
        // The callback runs after this function has returned, so it takes the emitter pointer and
        // the duration by value, not by reference.
        emitter->after(delay, [emitter = emitter.get(), lasts] {
            emitter->isVisible = true;
            emitter->after(lasts, [emitter] { emitter->removeSelf(); });
        });
    };
    fall("js_cave_rocks.json", 1, kRocksMs);
    fall("js_cave_rocks.json", kSecondRocksDelay, kRocksMs);
    fall("js_cave_sparks.json", 1, kSparksMs);

    std::optional<int> direction;
    std::optional<double> tilt;
    for (int count = cavern_.runtime.random().between(2, 6); count > 0; --count)
        dropFireball(direction, tilt);
    arm();
}

void Quakes::dropFireball(std::optional<int>& direction, std::optional<double>& tilt) {
    Random& random = cavern_.runtime.random();
    const Screen& screen = cavern_.screen;
    const int middle = static_cast<int>(screen.halfW);
    const int reach = static_cast<int>(0.4 * screen.screenW);
    std::optional<int> fromPlace;
    int x = 0;
    if (random.upTo(2) == 1) {
        x = random.between(middle - reach, middle);
        // With a screen 1000 wide and halfW 500, x is drawn from 100 to 500 here, and below 200
        // the place asks for a fall to the right, into the screen.
        if (x < screen.halfW - 0.3 * screen.screenW) fromPlace = 1;
    } else {
        x = random.between(middle, middle + reach);
        if (x > screen.halfW + 0.3 * screen.screenW) fromPlace = -1;
    }
    // Set by the first fireball alone; for later ones the optional is full and their own fromPlace
    // is ignored.
    if (!direction) direction = fromPlace ? *fromPlace : (random.upTo(2) == 1 ? 1 : -1);
    // Half the draws stop at 5, so slight tilts are more common. The sign is opposite to the
    // direction.
    if (!tilt) tilt = (random.upTo(2) == 1 ? random.between(1, 5) : random.between(1, 10)) * -*direction;

    const auto fireball = cavern_.overlay().add<Emitter>("js_cave_fireball.json", Emitter::Space::Parent);
    fireball->setPosition({static_cast<double>(x), 0});
    fireball->isVisible = false;
    fireball->scale(random.between(7, 10) * 0.1);
    fireball->rotation = *tilt;
    // The sideways drift grows with the tilt, so that path and picture agree: direction 1 and tilt
    // -3 end 300 to the right of x.
    const double targetX = x + *direction * 100 * std::abs(*tilt);
    const double aboveTop = random.between(3000, 7000);
    DisplayObject* ball = fireball.get();
    common::moveXY({.obj = fireball,
                    .x = targetX,
                    .y = screen.botEdge + kFireballBelowBottom,
                    .spd = static_cast<double>(random.between(60, 100)),
                    .del = 200,
                    .transIndex = 2,
                    .start = [ball, aboveTop, top = screen.topEdge] {
                        // The random height above the top edge spreads out the moments at which
                        // the fireballs of one quake come into view.
                        ball->isVisible = true;
                        ball->y = top - aboveTop;
                        ball->after(kFireballMs, [ball] { ball->removeSelf(); });
                    }});
}

}  // namespace romp::cave
