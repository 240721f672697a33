#pragma once

#include <memory>
#include <vector>

#include "characters/Posture.h"
#include "characters/faces/expressionChoice.h"
#include "characters/sounds/SoundGroupSlot.h"

namespace romp {

class Characters;
class Emitter;

/// Content units a tick, before the posture's `absc`.
inline constexpr double kWalkSpeedDef = 11;
inline constexpr double kRunSpeedDef = 30;

struct SetActiveParams {
    bool doRandomAnim = false;
    bool noAffectBody = false;  ///< the new posture's physics body stays as it is
};

struct ForceHandParams {
    Limb armSide = Limb::Right;
    std::optional<HandType> type{};     ///< absent lifts the force
    std::optional<Side> applyOnSide{};  ///< absent for every posture
    bool apply = false;                 ///< with the force lifted, the default hand shows at once
};

enum class Gait { Walk, Run };

/// One member of the cast: up to three postures, of which one shows at a time, and the voice and faces that they share.
/// Made and owned by `Characters`; it always has at least one posture.
class Character {
public:
    Character(Characters& cast, CharacterType type);
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;
    ~Character();

    Characters& cast;
    const CharacterType type;

    double walkSpeed = kWalkSpeedDef;
    double runSpeed = kRunSpeedDef;
    double irisSpeed = 1;        ///< how fast the glances follow each other
    bool isNeutralized = false;  ///< a knocked-out native, whom nothing alarms
    Callback onFart;
    /// Times on the game clock, by which operations keep voices and faces apart.
    double lastIdleSoundTime = -10000;
    std::optional<double> lastPlaceGemExprTime;
    Ref<Emitter> zedEmitter;  ///< over a sleeping native
    ExpressionMemory expressionMemory;

    Runtime& runtime() const;

    // Postures.

    /// Builds one more posture, hidden.
    Posture& create(const PostureParams& params);
    /// Null for a side that was not built.
    Posture* find(Side side) const;
    /// The posture of a side that was built; for any other, an error line and the active posture.
    Posture& posture(Side side) const;
    Posture& right() const { return posture(Side::Right); }
    Posture& left() const { return posture(Side::Left); }
    Posture& front() const { return posture(Side::Front); }
    /// In the order right, left, front.
    const std::vector<std::unique_ptr<Posture>>& postures() const { return postures_; }

    std::optional<Side> activeSide() const { return activeSide_; }
    Posture& getActive() const;
    /// Shows that side where the shown one stands, and stops the latter. Without a side, or with the side that already
    /// shows, it only answers the posture.
    Posture& setActive(std::optional<Side> side, SetActiveParams params = {});
    AnimAnswer idleAnim(std::optional<Side> side = {}, PostureCallback onComplete = {});

    /// Notes which posture is drawn in front and which behind, for putting things before or behind the character.
    void storePostureDepths();
    Posture& getFrontDepthObj() const { return frontDepth_ ? *frontDepth_ : getActive(); }
    Posture& getBackDepthObj() const { return backDepth_ ? *backDepth_ : getActive(); }

    /// Keeps a hand showing through all animations, on those postures that have it.
    void setForceHandType(const ForceHandParams& params);

    // Faces.

    /// The character keeps hold of the delayed face scheduled last, which any face that comes first cancels, and a
    /// face without a delay at once. An earlier delayed face that it let go of still comes.
    void setExpression(Expression expression = Expression::Neutral, const ExprParams& params = {});
    std::optional<Expression> getExpression() const { return expressionMemory.curExpression; }
    /// Cancels every delayed face still to come, before the level lets its postures go.
    void stopExprTimer() {
        exprTimer_.cancel();
        earlierExprTimers_.clear();
    }

    // Sounds. Each group plays one at a time.

    void playCharSoundGroup(SoundGroup group, const GroupSoundParams& params) { slot(group).play(params); }
    /// Without `fadeOut`, with the fade that the sound was started with.
    void stopCharSoundGroup(SoundGroup group, std::optional<double> fadeOut = {}) { slot(group).stop(fadeOut); }
    bool isSounding(SoundGroup group) const { return (group == SoundGroup::Body ? body_ : mouth_).isPlaying(); }

    // What the active posture is doing.

    /// The family of its animation ("walk"), or its id when `raw` or without a family; empty without an animation.
    std::string getAnimId(bool raw = false) const;
    /// The move of the active posture's animation.
    Move move() const;
    bool curAnimIsIdle() const;
    /// Coming to a stop counts unless `strict`.
    bool isWalking(bool strict = false) const;
    bool isRunning(bool strict = false) const;
    std::optional<Gait> isMoving(bool strict = false) const;

    /// Ends what was to last for one animation only. The player calls it when it replaces or stops one.
    void clearPrevAnim();
    /// Something more for `clearPrevAnim` to undo, once, in place of what was given before.
    void setClearPrevAnim(Callback undo) { clearPrevAnim_ = std::move(undo); }

private:
    void showExpression(Expression expression, ExprParams params);
    Posture* findTarget(ExprSide side) const;
    SoundGroupSlot& slot(SoundGroup group) { return group == SoundGroup::Body ? body_ : mouth_; }

    SoundGroupSlot body_;
    SoundGroupSlot mouth_;
    std::vector<std::unique_ptr<Posture>> postures_;
    std::optional<Side> activeSide_;
    Posture* frontDepth_ = nullptr;
    Posture* backDepth_ = nullptr;
    Timer exprTimer_;
    TimerSet earlierExprTimers_;
    Callback clearPrevAnim_;
};

}  // namespace romp
