#include "playtest/walkthroughs/cave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "playtest/walkthroughs/sling.h"

namespace romp::walkthrough {
namespace {

constexpr int kSymbols = 9;
constexpr int kDoorDrawings = 5;
constexpr int kTopFloor = 10;
/// From the top of a floor's back wall, where its symbol hangs, down to the floor.
constexpr double kWallHeight = 540;
constexpr double kStillWithin = 40;
constexpr int kMostDoors = 80;

}  // namespace

Sighting MazeClimber::granny() const {
    std::optional<Sighting> found;
    // She walks in from beyond the right edge.
    player_.waitUntil([&] { return (found = player_.findOnScreen("granny")).has_value(); });
    if (!found) throw PlayerStuck("the granny is not on the screen");
    return *found;
}

void MazeClimber::waitStill() {
    Sighting before = granny();
    for (int checks = 0;; ++checks) {
        if (checks == 100) throw PlayerStuck("the granny does not come to rest");
        player_.wait(400);
        const Sighting now = granny();
        if (std::abs(now.x - before.x) < kStillWithin && std::abs(now.y - before.y) < kStillWithin) return;
        before = now;
    }
}

int MazeClimber::grannysFloor() {
    waitStill();
    const Sighting her = granny();
    const double feet = her.y + her.height / 2;
    for (int number = 1; number <= kSymbols; ++number) {
        for (const Sighting& symbol : player_.find("symbol_" + std::to_string(number))) {
            if (symbol.y < feet && symbol.y > feet - kWallHeight) {
                // The top floor shows the first symbol again, over only two doors.
                return number == 1 && doorsOnHerFloor().size() == 2 ? kTopFloor : number;
            }
        }
    }
    throw PlayerStuck("no symbol shows above the granny");
}

std::vector<Sighting> MazeClimber::doorsOnHerFloor() const {
    const Sighting her = granny();
    const double feet = her.y + her.height / 2;
    std::vector<Sighting> doors;
    for (int number = 1; number <= kDoorDrawings; ++number) {
        for (const Sighting& door : player_.find("door_" + std::to_string(number))) {
            if (std::abs(door.y + door.height / 2 - feet) < kWallHeight / 3) doors.push_back(door);
        }
    }
    std::ranges::sort(doors, {}, &Sighting::x);
    return doors;
}

int MazeClimber::takeDoor(int index) {
    const int from = grannysFloor();
    const Sighting door = doorsOnHerFloor().at(index);
    player_.tap(door.centre());
    // She walks up to it, passes through the rock and comes out again.
    player_.wait(1500);
    const int to = grannysFloor();
    known_[from][index] = to;
    if (to <= from) ++wrongDoors;
    return to;
}

void MazeClimber::collectPouches() {
    const Bounds view = player_.screen();
    for (const Sighting& pouch : player_.find("tres_pouch")) {
        if (pouch.alpha > 0.9 && view.contains(pouch.centre())) player_.tap(pouch.centre());
    }
}

void MazeClimber::climb() {
    bool triedSideways = false;
    for (int doors = 0; doors < kMostDoors; ++doors) {
        collectPouches();
        const int floor = grannysFloor();
        const int count = static_cast<int>(doorsOnHerFloor().size());
        if (floor == kTopFloor) {
            if (!triedSideways) {
                triedSideways = true;
                takeDoor(0);
                continue;
            }
            if (wrongDoors == 0) throw PlayerStuck("no door led sideways or down");
            player_.tap(doorsOnHerFloor().back().centre());
            return;
        }
        const std::map<int, int>& tried = known_[floor];
        int choice = -1;
        for (const auto& [index, led] : tried) {
            if (led > floor) choice = index;
        }
        for (int index = 0; choice < 0 && index < count; ++index) {
            if (!tried.contains(index)) choice = index;
        }
        takeDoor(std::max(choice, 0));
    }
    throw PlayerStuck("the granny did not find her way up the maze");
}

namespace {

constexpr Point kSwipeStart{700, 900};
constexpr double kRunSwipe = 200;
/// From the girl's middle to where a finger starts to aim.
constexpr Point kAimStart{0, -150};
constexpr int kMostMoves = 200;
constexpr double kFireballReach = 900;
constexpr double kJumpReach = 1100;

}  // namespace

Sighting LavaRunner::granny() const {
    const auto found = player_.findOnScreen("granny");
    if (!found) throw PlayerStuck("the granny is not on the screen");
    return *found;
}

double LavaRunner::place() const {
    const std::vector<Sighting> rock = player_.find("floor_piece1");
    if (rock.empty()) throw PlayerStuck("there is no floor under the granny");
    return granny().x - rock.front().x;
}

bool LavaRunner::pouchInView() const {
    const Bounds view = player_.screen();
    return std::ranges::any_of(player_.find("tres_pouch"), [&](const Sighting& pouch) {
        return pouch.alpha > 0.9 && pouch.x > view.xMin + 100 && pouch.x < view.xMax - 100;
    });
}

bool LavaRunner::isBurning() const {
    return !player_.find("js_bikouti.json").empty();
}

void LavaRunner::pass(double ms) {
    for (double waited = 0; waited < ms; waited += 100) {
        player_.wait(100);
        // The lava gurgles as it starts to rise.
        const bool rising = player_.hears("lava_upstream.mp3");
        if (rising && !wasRising_) lastSpoutMs_ = player_.nowMs();
        wasRising_ = rising;
    }
}

void LavaRunner::collectPouches() {
    const Bounds view = player_.screen();
    for (const Sighting& pouch : player_.find("tres_pouch")) {
        if (pouch.alpha > 0.9 && pouch.x > view.xMin + 100 && pouch.x < view.xMax - 100) player_.tap(pouch.centre());
    }
}

bool LavaRunner::fireballAhead(double reach) const {
    const Sighting her = granny();
    return std::ranges::any_of(player_.find("js_cave_fireball_inner.json"), [&](const Sighting& fireball) {
        return fireball.x > her.x - 250 && fireball.x < her.x + reach && fireball.y < her.y + her.height / 2;
    });
}

void LavaRunner::runOn() {
    const Point held = kSwipeStart + Point{kRunSwipe, 0};
    const auto press = [&] {
        player_.down(kSwipeStart);
        player_.slide(kSwipeStart, held, 100);
    };
    player_.waitUntil([&] {
        const auto curtain = player_.findOnScreen("cave_curtain");
        return !curtain || curtain->alpha == 0;
    });
    press();
    double before = place();
    double stillMs = 0;
    for (int checks = 0; checks < 300 && stillMs < 600 && !isBurning(); ++checks) {
        pass(100);
        if (fireballAhead(kFireballReach)) {
            // She stops, and lets it fall past.
            player_.up(held);
            player_.waitUntil([&] { return !fireballAhead(kFireballReach); }, 8000);
            press();
            pass(300);
            before = place();
            stillMs = 0;
            continue;
        }
        if (pouchInView()) {
            // She stops for it, since the finger that steers her taps it.
            player_.up(held);
            collectPouches();
            press();
            pass(300);
            before = place();
            stillMs = 0;
            continue;
        }
        const double now = place();
        stillMs = std::abs(now - before) < 2 ? stillMs + 100 : 0;
        before = now;
    }
    player_.up(held);
}

void LavaRunner::flickUp() {
    player_.down(kSwipeStart);
    player_.slide(kSwipeStart, kSwipeStart + Point{0, -300}, 200);
    player_.up(kSwipeStart + Point{0, -300});
}

void LavaRunner::waitForLava(bool intoIt) {
    // The lava ahead stands high for some three seconds after it starts to rise, and rises again nearly six seconds
    // after it rose.
    const auto sinceSpout = [&] { return player_.nowMs() - lastSpoutMs_; };
    for (int checks = 0; checks < 200; ++checks) {
        const double since = sinceSpout();
        if (intoIt ? since > 500 && since < 900 : since > 3400 && since < 5000 && !fireballAhead(kJumpReach)) return;
        pass(100);
    }
    throw PlayerStuck("the lava ahead never sank");
}

void LavaRunner::shoot(double lowering) {
    const auto girl = player_.findOnScreen("girl");
    if (!girl) throw PlayerStuck("the girl is not on the screen");
    pullSling(player_, girl->centre() + kAimStart, lowering);
}

void LavaRunner::play() {
    // Behind the curtain the maze gives way to the run, once the girl and the captain have caught up.
    if (!player_.waitUntil([&] { return !player_.find("floor_piece1").empty(); }, 180'000))
        throw PlayerStuck("the lava run did not begin");
    player_.wait(1500);
    int gapsJumped = 0;
    for (int moves = 0; player_.find("aimLine").empty(); ++moves) {
        if (moves == kMostMoves) throw PlayerStuck("the granny did not get over the lava");
        runOn();
        if (isBurning()) {
            ++burns;
            player_.wait(4000);
            continue;
        }
        if (player_.findOnScreen("gem_rock_holder")) {
            // Past the last gap: the girl comes to shoot.
            if (!player_.waitUntil([&] { return !player_.find("aimLine").empty(); }, 15'000))
                throw PlayerStuck("the girl did not raise the slingshot");
            // Every jump after the first goes into the high lava until she burns; taken up at the last gap, she
            // makes only one.
            if (burns == 0 && gapsJumped > 1) throw PlayerStuck("the granny never burnt");
            break;
        }
        // Until she has burnt once, she jumps into the high lava.
        waitForLava(burns == 0 && gapsJumped >= 1);
        flickUp();
        pass(1800);
        if (isBurning()) {
            ++burns;
            pass(4000);
        } else {
            ++gapsJumped;
        }
    }
    player_.wait(1500);
    double lowering = 0;
    const auto piecesLeft = [&] {
        int left = 0;
        for (const char* piece : {"rock_crack1", "rock_crack2"}) {
            for (const Sighting& seen : player_.find(piece))
                left += seen.alpha > 0.5;
        }
        return left;
    };
    for (int shots = 0; shots < 60 && piecesLeft() > 0; ++shots) {
        shoot(lowering);
        player_.wait(2500);
        lowering = std::fmod(lowering + kAngleStep, kWholeAngleDrag);
    }
}

void playCave(Player& player) {
    // Taken up in the lava run, the maze is behind her.
    if (player.find("floor_piece1").empty()) {
        MazeClimber climber(player);
        player.wait(3000);
        climber.climb();
    }
    LavaRunner runner(player);
    runner.play();
}

}  // namespace romp::walkthrough
