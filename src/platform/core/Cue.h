#pragma once

#include <memory>
#include <utility>

namespace romp {

/// Owns the callbacks of one thing that runs on by itself, such as a curtain's fade or a flight to the coins:
/// they run only while the handle lives, so that a `[this]` callback dies with the class that holds the handle,
/// whichever of it and the thing goes first. Destroying, cancelling or overwriting the handle disarms them.
class [[nodiscard]] Cue {
public:
    Cue() = default;
    Cue(Cue&&) = default;
    Cue& operator=(Cue&&) = default;

    /// `function`, tied to this handle.
    template <class Function>
    auto arm(Function function) {
        if (!token_) token_ = std::make_shared<char>();
        return [alive = std::weak_ptr<char>(token_), function = std::move(function)](auto&&... args) {
            if (!alive.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

    void cancel() { token_.reset(); }
    /// Whether something armed by it may still run.
    bool isArmed() const { return token_ != nullptr; }

private:
    std::shared_ptr<char> token_;
};

}  // namespace romp
