/*
 * Checks each frame for a ship at the wreck with no bombs held and no launched bomb whose body is
 * still active, and calls back once this has held unbroken for 1500 ms. A frame that fails the
 * test cancels the wait.
 */
#include "levels/seaOctopus/OutOfBombs.h"

#include <algorithm>

#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaObject.h"
#include "platform/physics/Body.h"
#include "platform/time/Timers.h"

namespace romp::seaOctopus {
namespace {

// Long enough for a child to see that nothing is left to fire.
constexpr double kWaitMs = 1500;

}  // namespace

OutOfBombs::OutOfBombs(Timers& timers, const BombHandler& handler,
                       const std::vector<std::unique_ptr<SeaObject>>& objects, Callback goBack)
    : timers_(timers), handler_(handler), objects_(objects), goBack_(std::move(goBack)) {}

bool OutOfBombs::bombInTheAir() const {
    return std::ranges::any_of(objects_, [](const auto& object) {
        if (object->kind() != SeaKind::Bomb || object->state() != SeaState::Launched) return false;
        const Body* body = object->display() ? object->display()->body() : nullptr;
        return body && body->isActive();
    });
}

void OutOfBombs::step(bool atWreck) {
    if (!atWreck || handler_.bombCount() > 0 || bombInTheAir()) {
        wait_.cancel();
        return;
    }
    // A pending wait is left alone; renewing it every frame would keep it from running out.
    if (!wait_.isPending()) wait_ = timers_.after(kWaitMs, [this] { call(goBack_); });
}

}  // namespace romp::seaOctopus
