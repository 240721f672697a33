#pragma once

#include <utility>

#include "platform/core/Ref.h"

namespace romp {

/// The root of display objects that a class owns, which it removes with their handlers, tweens and timers when it is
/// destroyed, reset or given another root. So no callback that such an object holds on its owner can outlive the
/// owner, whether the owner goes first or the group above. It is the only handle that removes; moving it hands that on.
template <class T>
class Owned {
public:
    Owned() = default;
    /// Takes the object over: `group_ = layer.addGroup()`.
    Owned(Ref<T> root) : root_(std::move(root)) {}
    Owned(Owned&& other) noexcept : root_(std::exchange(other.root_, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            root_ = std::exchange(other.root_, nullptr);
        }
        return *this;
    }
    ~Owned() { reset(); }

    /// Removes the root now; harmless when it was removed already or is null.
    void reset() {
        if (const auto root = std::exchange(root_, nullptr)) root->removeSelf();
    }

    T* get() const { return root_.get(); }
    T* operator->() const { return root_.get(); }
    T& operator*() const { return *root_; }
    explicit operator bool() const { return root_ != nullptr; }
    /// For a call that takes a counted reference. Whoever keeps it finds the object removed once its owner has gone.
    const Ref<T>& ref() const { return root_; }

private:
    Ref<T> root_;
};

}  // namespace romp
