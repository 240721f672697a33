/*
 * Spreads uploads over the ring's buffers, with a fence for each buffer to tell when it may be
 * written again. The caller uploads, issues its draws and then sets the fence; the next upload
 * moves on to another buffer.
 */
#include "platform/display/render/StreamingBuffer.h"

#include "platform/display/render/gl.h"

namespace romp {
namespace {

/// Growing by half as much again keeps a scene that grows slowly from reallocating in frame after frame.
std::size_t grown(std::size_t needed) {
    return needed + needed / 2;
}

}  // namespace

StreamingBuffer::StreamingBuffer() {
    for (Slot& slot : slots_)
        glGenBuffers(1, &slot.name);
}

StreamingBuffer::~StreamingBuffer() {
    for (Slot& slot : slots_) {
        if (slot.fence) glDeleteSync(static_cast<GLsync>(slot.fence));
        glDeleteBuffers(1, &slot.name);
    }
}

void StreamingBuffer::upload(std::span<const std::byte> bytes) {
    current_ = (current_ + 1) % kRing;
    Slot& slot = slots_[current_];
    if (slot.fence) {
        const auto fence = static_cast<GLsync>(slot.fence);
        // The flush bit sends the fence on its way first; one still held back in this context
        // would never signal, and the wait has no time limit.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(fence);
        slot.fence = nullptr;
    }
    glBindBuffer(GL_ARRAY_BUFFER, slot.name);
    // Storage is only ever enlarged: 100 bytes reserve 150, which serve until an upload exceeds
    // them.
    if (bytes.size() > slot.capacity) {
        slot.capacity = grown(bytes.size());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(slot.capacity), nullptr, GL_STREAM_DRAW);
    }
    if (!bytes.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void StreamingBuffer::fence() {
    Slot& slot = slots_[current_];
    if (slot.fence) glDeleteSync(static_cast<GLsync>(slot.fence));
    slot.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool StreamingBuffer::drained() const {
    const Slot& slot = slots_[current_];
    if (!slot.fence) return true;
    GLint status = GL_UNSIGNALED;
    glGetSynciv(static_cast<GLsync>(slot.fence), GL_SYNC_STATUS, 1, nullptr, &status);
    return status == GL_SIGNALED;
}

}  // namespace romp
