// AddressSanitizer needs operator new for itself.
#ifndef __SANITIZE_ADDRESS__

#include <cstdlib>

#include "platform/display/DisplayTest.h"
#include "platform/display/Image.h"
#include "platform/display/Mask.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Text.h"

namespace {
thread_local long allocations = 0;
}

void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(bytes, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace romp::test {
namespace {

TEST_F(SmallDisplayTest, DrawingASteadyFrameAllocatesNothing) {
    addPicture("white.png", 64, 64, kWhite);
    auto snapshot = stage.add<Snapshot>(500, 500);
    snapshot->group().add<Circle>(0, 0, 100)->strokeWidth = 4;
    snapshot->setMask(std::make_shared<Mask>(runtime, "white.png"));
    stage.add<Container>(300, 300)->add<Image>("white.png")->wobble = 9;
    stage.add<Text>(TextParams{.text = "Ahoy"});
    stage.add<Polygon>(0, 0, std::vector<Point>{{0, 0}, {90, 0}, {0, 90}});
    // The graphics driver compiles some of its own code over the first frames, and frames go through a ring of three
    // vertex buffers, so the frames that count come after a round of the ring.
    constexpr int kSettlingFrames = 4;
    constexpr int kSteadyFrames = 3;
    for (int frame = 0; frame < kSettlingFrames + kSteadyFrames; ++frame) {
        const long before = allocations;
        snapshot->invalidate();
        display.drawOffscreen();
        if (frame >= kSettlingFrames) {
            EXPECT_EQ(allocations - before, 0) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace romp::test

#endif
