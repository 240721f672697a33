#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "levelkits/sea/SeaObject.h"

namespace romp {
class Rock;
class Sheet;
}  // namespace romp

namespace romp::seaOctopus {

/// One piece of the wrecked ship among the final rocks. The three that bombs can reach have an outline; the others
/// fall only when what holds them is shot away. A piece falls once: a hit on a fallen piece does nothing.
class WreckPiece : public SeaObject {
public:
    WreckPiece(SeaContext& sea, const Sheet& sheet, Group& layer, int number, Point at, double rotation);

    SeaKind kind() const override { return SeaKind::FinalRock; }
    SeaState state() const override { return fallen_ ? SeaState::Shattered : SeaState::Untouched; }
    bool isBombTarget() const override { return hasOutline(); }
    bool isHitAnywhere() const override { return true; }
    /// A bomb struck it: it blows off at once, with a bang, smoke and a wave.
    void hitByBomb(Point bomb) override;
    /// Knocked loose by what held it: it drops off a moment later, silently.
    void fall();
    /// Whole again where it was built.
    void reset() override;

    int number() const { return number_; }
    bool hasOutline() const { return number_ >= 4; }
    /// What falls with this piece, if anything.
    std::function<void()> onFall;

protected:
    void giveBody();

    const int number_;
    const double rotation_;
    bool fallen_ = false;
};

/// Who hears of the gem: as it is freed from the sail, and when it has risen and is to be collected.
struct GemHandOver {
    Callback onFreed;
    std::function<void(DisplayObject&)> onDown;
};

/// The sail, which holds the purple gem: when it falls the gem rises out of the wreck.
class Sail : public WreckPiece {
public:
    Sail(SeaContext& sea, const Sheet& sheet, Group& layer, Point at, double rotation, GemHandOver gem);

    bool gemFreed() const { return gemFreed_; }
    void reset() override;

private:
    void freeGem();

    Ref<DisplayObject> gem_;
    GemHandOver handOver_;
    bool gemFreed_ = false;
};

/// The wreck behind the six rocks at the end of the octopus sea. The second rock holds up the second piece, the fifth
/// rock the sail, and the fifth piece the third; when one of them is shot away, what it holds falls too.
class Wreck {
public:
    /// `finalRocks` are the six rocks by their number in the group; the pieces stand among them.
    Wreck(SeaContext& sea, const Sheet& sheet, Group& layer, const std::array<Rock*, 6>& finalRocks, GemHandOver gem);

    /// Moves with the course, and lets what a shot rock held fall.
    void step(double scrolled);
    /// All of it whole again, as at the start.
    void reset();
    bool gemFreed() const { return sail_->gemFreed(); }
    const std::vector<std::unique_ptr<WreckPiece>>& pieces() const { return pieces_; }
    WreckPiece& piece(int number) const;

private:
    struct Link {
        const Rock* rock;
        WreckPiece* falls;
        bool done = false;
    };

    std::vector<std::unique_ptr<WreckPiece>> pieces_;
    Sail* sail_ = nullptr;
    std::vector<Link> links_;
};

}  // namespace romp::seaOctopus
