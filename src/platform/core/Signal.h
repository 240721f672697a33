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
/// that leaves during it is not called again, not even by an emission from inside a listener. The signal itself must
/// outlive its emissions.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        if (depth_ == 0) dropExpired();
        auto registration = std::make_shared<Registration>(std::make_shared<Listener>(std::move(listener)));
        registrations_.push_back(registration);
        return Subscription(std::move(registration));
    }

    void emit(Args... args) {
        ++depth_;
        for (size_t i = 0, count = registrations_.size(); i < count; ++i) {
            if (const auto listener = joined(i)) (*listener)(args...);
        }
        if (--depth_ == 0) dropExpired();
    }

private:
    /// What the subscription owns. A call holds the listener alone, so that a listener that leaves while it runs has
    /// left at once, for an emission from inside it too, and its captures go as soon as it returns.
    using Registration = std::shared_ptr<Listener>;

    std::shared_ptr<Listener> joined(size_t index) const {
        const auto registration = registrations_[index].lock();
        return registration ? *registration : nullptr;
    }

    void dropExpired() {
        std::erase_if(registrations_, [](const auto& registration) { return registration.expired(); });
    }

    std::vector<std::weak_ptr<Registration>> registrations_;
    int depth_ = 0;
};

}  // namespace romp
