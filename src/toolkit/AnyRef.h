#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/display/Group.h"

namespace romp {

/// A counted reference that a parameter accepts in any spelling: a `Ref`, a plain reference or a pointer. Made from an
/// object that no `Ref` owns, such as one being destroyed, it is null.
template <class T>
class AnyRef : public Ref<T> {
public:
    AnyRef() = default;
    AnyRef(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> AnyRef(Ref<U> object) : Ref<T>(std::move(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> AnyRef(U* object) : Ref<T>(owned(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> AnyRef(U& object) : AnyRef(&object) {}

private:
    /// Shares the object's ownership; an empty owner would make a reference that looks live and keeps nothing alive.
    template <class U>
    static Ref<T> owned(U* object) {
        auto owner = object ? object->weak_from_this().lock() : nullptr;
        return owner ? Ref<T>(std::move(owner), object) : nullptr;
    }
};

using ObjRef = AnyRef<DisplayObject>;
using ConstObjRef = AnyRef<const DisplayObject>;
using GroupRef = AnyRef<Group>;

}  // namespace romp
