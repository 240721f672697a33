#pragma once

#include <concepts>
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
        // Constrained, so that it converts only to the callback types that `function` can serve.
        return [ alive = std::weak_ptr<char>(token_), function = std::move(function) ](
            auto&&... args) requires std::invocable<const Function&, decltype(args)...> {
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
