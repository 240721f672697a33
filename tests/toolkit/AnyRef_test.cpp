#include "toolkit/AnyRef.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Shapes.h"
#include "platform/headless/Headless.h"

namespace romp {
namespace {

/// A box that, as it dies, notes what an `ObjRef` made from it holds.
struct DyingBox : Rectangle {
    DyingBox(Runtime& runtime, ObjRef* last) : Rectangle(runtime, 0, 0, 10, 10), last_(last) {}
    ~DyingBox() override { *last_ = ObjRef(*this); }

    ObjRef* last_;
};

TEST(AnyRef, SharesTheOwnershipOfAnObjectInAnySpelling) {
    Headless machine;
    const Ref<Rectangle> box = machine.runtime().stage().add<Rectangle>(0, 0, 10, 10);
    const long owners = box.use_count();
    const std::function<ObjRef()> spellings[] = {[&] { return ObjRef(box); }, [&] { return ObjRef(*box); },
                                                 [&] { return ObjRef(box.get()); }};
    for (const auto& spell : spellings) {
        const ObjRef ref = spell();
        EXPECT_EQ(ref.get(), box.get());
        EXPECT_EQ(ref.use_count(), owners + 1);
    }
    EXPECT_FALSE(ObjRef(static_cast<Rectangle*>(nullptr)));
    EXPECT_FALSE(ObjRef(nullptr));
}

TEST(AnyRef, OfAnObjectThatNothingOwnsIsNull) {
    Headless machine;
    ObjRef last;
    {
        // Never owned by a reference.
        DyingBox loose(machine.runtime(), &last);
        EXPECT_FALSE(ObjRef(loose));
    }
    EXPECT_FALSE(last);
    EXPECT_EQ(last.get(), nullptr);

    // No longer owned: its last reference is going.
    auto box = machine.runtime().stage().add<DyingBox>(&last);
    box->removeSelf();
    machine.runtime().tick();
    box.reset();
    EXPECT_FALSE(last);
    EXPECT_EQ(last.get(), nullptr);
}

}  // namespace
}  // namespace romp
