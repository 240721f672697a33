#pragma once

#include <concepts>
#include <cstddef>

#include "platform/display/Group.h"

namespace romp {

/// A counted reference that a parameter accepts in any spelling: a `Ref`, a plain reference or a pointer.
template <class T>
class AnyRef : public Ref<T> {
public:
    AnyRef() = default;
    AnyRef(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> AnyRef(Ref<U> object) : Ref<T>(std::move(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> AnyRef(U* object)
        : Ref<T>(object ? object->weak_from_this().lock() : nullptr, object) {}

    template <class U>
    requires std::convertible_to<U*, T*> AnyRef(U& object) : AnyRef(&object) {}
};

using ObjRef = AnyRef<DisplayObject>;
using ConstObjRef = AnyRef<const DisplayObject>;
using GroupRef = AnyRef<Group>;

}  // namespace romp
