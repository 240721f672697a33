#pragma once

#include <optional>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObject.h"

namespace romp {

struct CountParams {
    /// One short of the target when absent.
    std::optional<int> currNumber;
    int targNumber = 0;
    /// Of each fade, in milliseconds.
    double dur = 0;
};

/// A number shown by switching digit pictures on and off, which rolls like an odometer. A number too large for its
/// places is shown as the largest that fits.
class DigitCounter {
public:
    /// Places from the ones upward, each with its pictures from 0 upward.
    using Places = std::vector<std::vector<Ref<DisplayObject>>>;

    explicit DigitCounter(Places places) : places_(std::move(places)) {}

    void displayDigits(int number);
    /// Shows no digit, until the next number or count; a count from 0 then rolls its digits in from nothing.
    void blank();
    /// Counts up. A request during a count waits, and is dropped unless it leads higher.
    void incrementDigits(CountParams params);
    void decrementDigits(CountParams params);
    bool isDisplayActive() const { return count_.has_value(); }

private:
    struct Count {
        int current;
        int target;
        double dur;
        /// A long way: the ones turn without fading.
        bool isFast;
    };

    int largest() const;
    /// The picture that shows a number's digit in a place counted from 0; null where the place is blank.
    Ref<DisplayObject> pictureOf(int number, size_t place) const;
    void start(int from, int to, double dur);
    void roll(size_t place);

    Places places_;
    std::optional<Count> count_;
    std::optional<CountParams> displayBuffer_;
    bool isBlank_ = false;
    Lifetime lifetime_;
};

}  // namespace romp
