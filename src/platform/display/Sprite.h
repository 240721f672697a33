#pragma once

#include "platform/display/DisplayObject.h"

namespace romp {

class ImageSheet;

struct Sequence {
    std::string name;
    /// Positions in the sheet, counted from 1.
    std::vector<int> frames;
    /// Milliseconds for one pass (out and back when it bounces).
    double time = 0;
    /// Number of passes; 0 plays without end.
    int loopCount = 0;
    bool bounce = false;
};

struct SpriteEvent {
    enum class Phase { Began, Next, Bounce, Loop, Ended };

    Phase phase = Phase::Began;
    /// The position within the sequence, counted from 1.
    int frame = 1;
};

/// One frame of a sheet, still or playing a sequence. A trimmed frame has the size, anchor and bounds of its untrimmed
/// image. It starts on the first frame of its first sequence, not playing. Without a sheet, one that could not be read,
/// it shows nothing and logs nothing.
class Sprite : public DisplayObject {
public:
    Sprite(Runtime& runtime, Ref<ImageSheet> sheet, std::vector<Sequence> sequences);
    /// A still of one position of the sheet.
    Sprite(Runtime& runtime, Ref<ImageSheet> sheet, int position);

    /// Gets every position that is played, none skipped; the first comes after `play` has returned. `Ended` comes when
    /// the last pass is over, with the position that stays on show.
    std::function<void(const SpriteEvent&)> spriteListener;

    /// Stops on the sequence's first frame.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }
    /// Goes on from the present frame, or starts again when the sequence has ended.
    void play();
    void pause();
    bool isPlaying() const { return static_cast<bool>(playing_); }
    /// The position within the sequence, counted from 1.
    void setFrame(int frame);
    int frame() const { return frame_; }
    int numFrames() const { return static_cast<int>(current().frames.size()); }
    /// 2 plays twice as fast.
    double timeScale = 1;

    /// Stretch the picture to an unscaled size, leaving the scale as it is.
    void setWidth(double width);

    std::optional<Bounds> localBounds() const override;
    std::string_view pictureName() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    const Sequence& current() const { return sequences_[sequence_]; }
    void checkSequences();
    std::string sheetName() const;
    void rewind();
    void show(int frame);
    void advance();
    SpriteEvent::Phase step();
    int stepsPerPass() const;

    Ref<ImageSheet> sheet_;
    /// Of the frame on show: its position in the sheet (0 for none) and its untrimmed size.
    int position_ = 0;
    Size frameSize_;
    Size stretch_{1, 1};

    std::vector<Sequence> sequences_;
    size_t sequence_ = 0;
    int frame_ = 1;
    /// Counts the frames shown in this pass, from 0; in a bounce it runs on while `frame_` comes back.
    int step_ = 0;
    int passes_ = 0;
    double msInStep_ = 0;
    double advancedAtMs_ = 0;
    bool hasBegun_ = false;
    bool hasEnded_ = false;
    Subscription playing_;
};

}  // namespace romp
