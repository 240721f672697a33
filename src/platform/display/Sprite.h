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
/// image. It starts on the first frame of its first sequence, not playing.
class Sprite : public DisplayObject {
public:
    Sprite(Runtime& runtime, Ref<ImageSheet> sheet, std::vector<Sequence> sequences);
    /// A still of one position of the sheet.
    Sprite(Runtime& runtime, Ref<ImageSheet> sheet, int position);

    /// Gets every position that is played, none skipped; the first comes in the tick after `play`.
    std::function<void(const SpriteEvent&)> spriteListener;

    /// Stops on the sequence's first frame.
    void setSequence(std::string_view name);
    const std::string& sequence() const;
    void play();
    void pause();
    bool isPlaying() const;
    /// The position within the sequence, counted from 1.
    void setFrame(int frame);
    int frame() const;
    int numFrames() const;
    /// 2 plays twice as fast.
    double timeScale = 1;

    std::optional<Bounds> localBounds() const override;
    std::string_view pictureName() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;
};

}  // namespace romp
