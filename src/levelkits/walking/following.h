#pragma once

namespace romp {

class Walker;

/// How far behind the leader the follower keeps.
constexpr double kSpaceFromLeader = 400;

/// One frame's decision of the follower: to go after the leader, to stop, to look round, or nothing.
void follow(Walker& follower, const Walker& leader);

}  // namespace romp
