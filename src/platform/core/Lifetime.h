#pragma once

#include <memory>
#include <utility>

namespace romp {

/// Ties callbacks to an owner that may die before whatever holds them. Keep one as a member and hand out
/// `lifetime_.guard([this] { ... })`: once the member is destroyed or renewed the callback does nothing.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Function>
    auto guard(Function function) const {
        return [alive = std::weak_ptr<char>(token_), function = std::move(function)](auto&&... args) {
            if (!alive.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Disarms every callback guarded so far.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace romp
