/*
 * Shows one frame of a sheet and steps through sequences as time passes. Playing subscribes the
 * sprite to the display's `animate` event; each tick adds scaled time, takes as many steps as that
 * time pays for and tells the listener of each. Every change of frame goes through `show`, which
 * looks up the sheet position and size that drawing and bounds rely on.
 */
#include "platform/display/Sprite.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/ImageSheet.h"
#include "platform/display/render/Renderer.h"

namespace romp {
namespace {

/// Forgives the rounding in sums of ticks.
constexpr double kSlackMs = 1e-6;

}  // namespace

Sprite::Sprite(Runtime& runtime, Ref<ImageSheet> sheet, std::vector<Sequence> sequences)
    : DisplayObject(runtime), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // There has to be a sequence, and `checkSequences` sees that each has a frame, because
    // `current()` and the clamp in `setFrame` rely on both.
    if (sequences_.empty()) sequences_.push_back({.frames = {1}});
    isStandIn = !sheet_;
    checkSequences();
    show(1);
}

Sprite::Sprite(Runtime& runtime, Ref<ImageSheet> sheet, int position)
    : Sprite(runtime, std::move(sheet), std::vector<Sequence>{{.frames = {position}}}) {}

/// Replaces the positions that the sheet lacks by 0, which shows nothing. Without a sheet every position is 0, and
/// nothing is said: whoever could not load the sheet has said so once.
void Sprite::checkSequences() {
    bool isWhole = true;
    for (Sequence& sequence : sequences_) {
        if (sequence.frames.empty()) sequence.frames.push_back(0);
        for (int& position : sequence.frames) {
            if (sheet_ && position >= 1 && position <= sheet_->numFrames()) continue;
            position = 0;
            isWhole = false;
        }
    }
    if (!isWhole && sheet_) runtime().log().report("ERROR: a sprite names a frame that is not in " + sheetName());
}

std::string Sprite::sheetName() const {
    return sheet_ ? sheet_->path() : "any sheet";
}

void Sprite::setSequence(std::string_view name) {
    if (isRemoved()) return;
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) {
        if (!sheet_) return;
        return runtime().log().report("WARNING: a sprite of " + sheetName() + " has no sequence " + std::string(name));
    }
    pause();
    sequence_ = found - sequences_.begin();
    // Must follow the change of `sequence_`, since it looks up frame 1 in the current sequence.
    rewind();
}

void Sprite::rewind() {
    // `setFrame` clears these only after an end; here they are cleared in mid-play too, so that
    // the next `play` reports `Began` again.
    passes_ = 0;
    hasBegun_ = false;
    setFrame(1);
}

void Sprite::play() {
    if (isPlaying() || isRemoved()) return;
    if (hasEnded_) rewind();
    // Time spent paused is left out.
    advancedAtMs_ = runtime().nowMs();
    playing_ = runtime().display().animate.connect([this] { advance(); });
}

void Sprite::pause() {
    playing_.cancel();
}

void Sprite::setFrame(int frame) {
    // Choosing a frame after the end cancels the end; otherwise `play` would rewind and lose the
    // choice.
    if (hasEnded_) {
        passes_ = 0;
        hasBegun_ = hasEnded_ = false;
    }
    show(std::clamp(frame, 1, numFrames()));
    step_ = frame_ - 1;
    msInStep_ = 0;
}

void Sprite::show(int frame) {
    frame_ = frame;
    if (!sheet_) return;
    position_ = current().frames[frame - 1];
    frameSize_ = position_ > 0 ? sheet_->frameSize(position_) : Size{};
}

int Sprite::stepsPerPass() const {
    // A bounce shows neither end twice: 4 frames run 1 2 3 4 3 2, which is 6 steps. A single frame
    // would give 0, by which `advance` would divide.
    return current().bounce ? std::max(2 * numFrames() - 2, 1) : numFrames();
}

void Sprite::advance() {
    // The listener may do anything to the sprite, so its state is read afresh after each event.
    const auto keepAlive = weak_from_this().lock();
    // A negative time scale counts as 0, so the sprite stands still rather than running backwards.
    msInStep_ += (runtime().nowMs() - advancedAtMs_) * std::max(timeScale, 0.0);
    advancedAtMs_ = runtime().nowMs();

    while (isPlaying()) {
        auto phase = SpriteEvent::Phase::Began;
        // The first event reports the frame already on show and uses up no time.
        if (hasBegun_) {
            const double stepMs = current().time > 0 ? current().time / stepsPerPass() : kTickMs;
            // The remainder waits for the next tick: at 100 ms a step, 250 ms pay for two steps
            // and leave 50.
            if (msInStep_ + kSlackMs < stepMs) return;
            msInStep_ -= stepMs;
            phase = step();
        }
        hasBegun_ = true;
        call(spriteListener, SpriteEvent{phase, frame_});
        // A sequence that the listener has started begins in the next tick.
        if (!hasBegun_) return;
    }
}

SpriteEvent::Phase Sprite::step() {
    using Phase = SpriteEvent::Phase;
    if (++step_ < stepsPerPass()) {
        // Negative on the way out, 0 on the last frame and positive on the way back. In a bounce
        // of 4 frames, step 4 gives 1 and shows frame 3, and step 5 gives 2 and shows frame 2.
        const int beyondLast = step_ + 1 - numFrames();
        show(numFrames() - std::abs(beyondLast));
        return beyondLast == 1 ? Phase::Bounce : Phase::Next;
    }

    step_ = 0;
    hasEnded_ = current().loopCount > 0 && ++passes_ >= current().loopCount;
    // Without a bounce, a sequence that has ended stays on its last frame.
    if (!hasEnded_ || current().bounce) show(1);
    if (!hasEnded_) return Phase::Loop;
    pause();
    return Phase::Ended;
}

void Sprite::setWidth(double width) {
    // Kept as a factor, so it applies to later frames as well: a width of 100 set on a frame 50
    // wide shows one 60 wide at 120.
    if (frameSize_.width > 0) stretch_.width = width / frameSize_.width;
}

std::optional<Bounds> Sprite::localBounds() const {
    return Bounds::centred({frameSize_.width * stretch_.width, frameSize_.height * stretch_.height});
}

std::string_view Sprite::pictureName() const {
    return position_ > 0 ? std::string_view(sheet_->frame(position_).name) : std::string_view();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    if (position_ == 0) return;
    if (stretch_.width == 1 && stretch_.height == 1) return sheet_->draw(position_, renderer, state);
    DrawState stretched = state;
    stretched.transform = state.transform * Transform{.a = stretch_.width, .d = stretch_.height};
    sheet_->draw(position_, renderer, stretched);
}

void Sprite::onRemoved() {
    pause();
    spriteListener = nullptr;
    sheet_.reset();
    // With the sheet gone, 0 keeps `draw` and `pictureName` from reaching for it.
    position_ = 0;
}

}  // namespace romp
