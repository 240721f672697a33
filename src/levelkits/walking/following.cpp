/*
 * Decides afresh on each call from the gap and from how the two move relative to each other, with
 * no memory between frames. The order of the branches matters, as the later ones rely on what the
 * earlier ones have ruled out.
 */
#include "levelkits/walking/following.h"

#include "levelkits/walking/Walker.h"

namespace romp {
namespace {

enum class Motion { None, Towards, Away };

Motion motionOf(const Walker& walker, Side towardsOther) {
    if (!walker.gait()) return Motion::None;
    return walker.side() == towardsOther ? Motion::Towards : Motion::Away;
}

}  // namespace

void follow(Walker& follower, const Walker& leader) {
    const double gap = std::abs(follower.x() - leader.x());
    const bool isNear = gap <= kSpaceFromLeader;
    const Side toLeader = follower.sideTowards(leader.x());
    const Motion own = motionOf(follower, toLeader);
    const Motion leaders = motionOf(leader, toLeader == Side::Right ? Side::Left : Side::Right);

    if (!isNear && (leaders == Motion::Away || (leaders == Motion::None && own == Motion::Away))) {
        // A standing leader has no gait to copy, so the gap decides: 900 makes the follower run,
        // 700 walk.
        const Gait gait = leader.gait().value_or(gap > 2 * kSpaceFromLeader ? Gait::Run : Gait::Walk);
        // Skipped when he already goes the right way at that gait, or his stride would start anew
        // on each frame.
        if (follower.gait() != gait || own == Motion::Away) follower.go(gait, toLeader);
    } else if (own != Motion::None && leaders == Motion::Towards) {
        // He skids only where he need not turn.
        follower.stopCharacter(toLeader, own == Motion::Towards ? follower.gait() : Gait::Walk);
    } else if (own == Motion::Towards && isNear) {
        follower.stopCharacter({}, Gait::Walk);
    } else if (own == Motion::None && leaders == Motion::Away && gap > kSpaceFromLeader / 2) {
        // The first branch has taken the larger gaps, so this one covers those above 200 and up to
        // 400.
        follower.turn(toLeader);
    }
}

}  // namespace romp
