#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "toolkit/common/random.h"

namespace romp {

class Runtime;

/// Where a RandomTable draws and logs, apart from the type of its values.
class RandomTableBase {
protected:
    RandomTableBase() = default;
    explicit RandomTableBase(Runtime& runtime);
    void noteEmpty() const;

    Random* random_ = nullptr;
    Log* log_ = nullptr;
};

/// A shuffle bag. It gives each of its values once, then refills itself, and never begins a pass with the value that
/// ended the last one. Made by `common::createRandomTable`; a default one is empty.
template <class T = std::string>
class RandomTable : RandomTableBase {
public:
    RandomTable() = default;

    /// With `keepOrder` the values come in the given order, again and again.
    RandomTable(Runtime& runtime, std::vector<T> values, bool keepOrder = false)
        : RandomTableBase(runtime), myInit_(std::move(values)), skipShuffle_(keepOrder) {
        if (keepOrder) std::reverse(myInit_.begin(), myInit_.end());
        refill();
    }

    /// The next value. An empty bag logs an error and gives a default value.
    T giveRandomValue() {
        if (left_.empty()) {
            noteEmpty();
            return T{};
        }
        prevValue_ = std::move(left_.back());
        left_.pop_back();
        if (left_.empty()) {
            refill();
            avoidRepeat();
        }
        return *prevValue_;
    }

    /// Every value of the bag; those of an ordered bag stand last first.
    const std::vector<T>& myInit() const { return myInit_; }
    /// The value given last.
    const std::optional<T>& prevValue() const { return prevValue_; }
    bool empty() const { return myInit_.empty(); }

private:
    void refill() {
        left_ = myInit_;
        if (!skipShuffle_) common::shuffle(*random_, left_);
    }

    void avoidRepeat() {
        if (left_.size() < 2 || !(left_.back() == *prevValue_)) return;
        if (left_.size() == 2) {
            left_.pop_back();
        } else {
            std::swap(left_.back(), left_[left_.size() - 2]);
        }
    }

    std::vector<T> myInit_;
    std::vector<T> left_;  ///< Still to be given in this pass, the next one last.
    std::optional<T> prevValue_;
    bool skipShuffle_ = false;
};

namespace common {

/// A bag of texts, `createRandomTable(runtime, {"hm1", "hm2"})`, or of the elements of any vector.
template <class T = std::string>
RandomTable<T> createRandomTable(Runtime& runtime, std::vector<T> values, bool keepOrder = false) {
    return {runtime, std::move(values), keepOrder};
}

/// A bag of the numbers 1 to `count`.
RandomTable<int> createRandomTable(Runtime& runtime, int count, bool keepOrder = false);

template <class T>
T giveRandomValue(RandomTable<T>& bag) {
    return bag.giveRandomValue();
}

}  // namespace common
}  // namespace romp
