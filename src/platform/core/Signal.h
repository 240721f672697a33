#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace romp {

/// Keeps a callback registered. Destroying, cancelling or overwriting it unregisters the callback; it may outlive the
/// source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// The source keeps only a weak pointer to `registration` and skips it once it has expired.
    explicit Subscription(std::shared_ptr<void> registration) : registration_(std::move(registration)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { registration_.reset(); }
    explicit operator bool() const { return registration_ != nullptr; }

private:
    std::shared_ptr<void> registration_;
};

/// A list of listeners, called in the order they joined. One that joins during an emission waits for the next; one
/// that leaves during it is not called. The signal itself must outlive its emissions.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        if (depth_ == 0) dropExpired();
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(held);
        return Subscription(std::move(held));
    }

    void emit(Args... args) {
        ++depth_;
        for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
            if (const auto listener = listeners_[i].lock()) (*listener)(args...);
        }
        if (--depth_ == 0) dropExpired();
    }

private:
    void dropExpired() {
        std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    }

    std::vector<std::weak_ptr<Listener>> listeners_;
    int depth_ = 0;
};

}  // namespace romp
