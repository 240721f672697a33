#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace romp {

/// A vertex buffer that takes a whole frame's vertices at once. Each frame writes a buffer of a ring of three, and
/// waits only if the driver still reads the one that was written three frames before, so that the rasteriser may be
/// busy with the frames in between. The context must be current for every call.
class StreamingBuffer {
public:
    StreamingBuffer();
    StreamingBuffer(const StreamingBuffer&) = delete;
    StreamingBuffer& operator=(const StreamingBuffer&) = delete;
    ~StreamingBuffer();

    /// Copies the bytes into the next buffer of the ring and leaves it bound as the array buffer.
    void upload(std::span<const std::byte> bytes);
    /// Marks the end of the draws that read what was uploaded last.
    void fence();
    /// Whether the driver has done all that came before the last mark, so that the rasteriser has nothing to do.
    bool drained() const;

private:
    static constexpr int kRing = 3;

    struct Slot {
        unsigned name = 0;
        std::size_t capacity = 0;
        void* fence = nullptr;
    };

    std::array<Slot, kRing> slots_{};
    int current_ = kRing - 1;
};

}  // namespace romp
