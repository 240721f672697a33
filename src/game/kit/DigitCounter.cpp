/*
 * Rolls a number one unit at a time, place by place from the ones, by changing the alphas of digit
 * pictures. The increment and decrement calls set up count_ through start, and roll then keeps
 * itself going: the end of a fade calls it for the next place, until the target is reached and
 * count_ is cleared. An increment asked for during a count waits in displayBuffer_, where a newer
 * one replaces it.
 */
#include "game/kit/DigitCounter.h"

#include <utility>

#include "toolkit/common/maths.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kFadeOutSlot = 1;
constexpr int kFadeInSlot = 2;
constexpr int kLongestSlowCount = 50;

}  // namespace

int DigitCounter::largest() const {
    int number = 0;
    // Goes from the highest place down: ten pictures in the ones and four in the tens give 3, then
    // 39.
    for (size_t place = places_.size(); place-- > 0;)
        number = number * 10 + static_cast<int>(places_[place].size()) - 1;
    return number;
}

Ref<DisplayObject> DigitCounter::pictureOf(int number, size_t place) const {
    const std::vector<int> digits = common::extractDigitsFromNumber(number, true);
    return place < digits.size() ? places_[place].at(digits[place]) : nullptr;
}

void DigitCounter::blank() {
    for (const auto& place : places_) {
        for (const auto& picture : place)
            picture->alpha = 0;
    }
    isBlank_ = true;
}

void DigitCounter::displayDigits(int number) {
    isBlank_ = false;
    for (size_t place = 0; place < places_.size(); ++place) {
        const auto shown = pictureOf(std::clamp(number, 0, largest()), place);
        for (const auto& picture : places_[place])
            picture->alpha = picture == shown ? 1 : 0;
    }
}

void DigitCounter::incrementDigits(CountParams params) {
    const int from = params.currNumber.value_or(params.targNumber - 1);
    if (from >= params.targNumber) return;
    if (count_) {
        displayBuffer_ = params;
    } else {
        start(from, params.targNumber, params.dur);
    }
}

void DigitCounter::decrementDigits(CountParams params) {
    const int from = params.currNumber.value_or(params.targNumber + 1);
    // Unlike an increment, this does not wait: start cancels the fades of a running count and
    // replaces it.
    if (params.targNumber < from) start(from, params.targNumber, params.dur);
}

void DigitCounter::start(int from, int to, double dur) {
    for (const auto& place : places_) {
        for (const auto& picture : place)
            picture->transitions.cancelAll();
    }
    from = std::clamp(from, 0, largest());
    to = std::clamp(to, 0, largest());
    // The caller's number need not be the one on show, as when two treasures land in reverse order.
    if (!std::exchange(isBlank_, false)) displayDigits(from);
    count_ = {from, to, dur, std::abs(to - from) > kLongestSlowCount};
    roll(0);
}

void DigitCounter::roll(size_t place) {
    while (true) {
        // A higher request cuts the present count short. With 10 to 15 under way and 20 waiting,
        // the next step shows 15 at once and rolls on from there.
        if (const auto waiting = std::exchange(displayBuffer_, {}); waiting && waiting->targNumber > count_->target) {
            return start(count_->target, waiting->targNumber, waiting->dur);
        }
        if (count_->current == count_->target) return count_.reset();

        const int next = count_->current + (count_->target > count_->current ? 1 : -1);
        const auto leaving = place < places_.size() ? pictureOf(count_->current, place) : nullptr;
        const auto coming = place < places_.size() ? pictureOf(next, place) : nullptr;
        // From 199 to 200 the places 0, 1 and 2 change in turn, and place 3 is blank in both
        // numbers, which ends the unit.
        if (leaving == coming) {
            // Nothing carries this far: the unit is complete.
            count_->current = next;
            place = 0;
        } else if (count_->isFast && place == 0) {
            leaving->alpha = 0;
            coming->alpha = 1;
            ++place;
        } else {
            const Callback goOn = lifetime_.guard([this, place] { roll(place + 1); });
            const auto fade = [this](const Ref<DisplayObject>& picture, double alpha, int slot, Callback func) {
                if (!picture) return;
                common::gradualAlpha(
                    {.obj = picture, .v1 = alpha, .dur = count_->dur, .transIndex = slot, .func = func});
            };
            // Just one of the two fades carries goOn, or the roll would continue twice. From 10 to
            // 9 the tens have nothing coming, so the fade-out carries it.
            fade(leaving, 0, kFadeOutSlot, coming ? nullptr : goOn);
            fade(coming, 1, kFadeInSlot, goOn);
            return;
        }
    }
}

}  // namespace romp
