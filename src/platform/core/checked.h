#pragma once

namespace romp {

/// The sanitized build also logs, as errors, faults that would otherwise pass unseen, so that a test that meets one
/// fails.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCheckedBuild = true;
#else
inline constexpr bool kCheckedBuild = false;
#endif

}  // namespace romp
