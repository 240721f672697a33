#pragma once

#include <functional>
#include <memory>

namespace romp {

/// A counted reference. Game code holds display objects by it, so a removed object stays safe to touch.
template <class T>
using Ref = std::shared_ptr<T>;

/// Something to do later. An empty one means "nothing".
using Callback = std::function<void()>;

/// Calls a callback if there is one. It takes a copy, so the callback may replace itself or destroy its holder.
template <class Result, class... Params, class... Args>
void call(std::function<Result(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace romp
