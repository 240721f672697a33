/*
 * Gathers the services that the things of a sea share, most of them references taken from the
 * toolkit, and finds the course object behind a display object.
 */
#include "levelkits/sea/SeaContext.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "toolkit/Toolkit.h"

namespace romp {

SeaContext::SeaContext(Toolkit& toolkit, const CommonGraphics& graphics, SoundsTable& sounds, SeaLevel level,
                       double seaBottomY, SeaFilters filters)
    : toolkit(toolkit),
      runtime(toolkit.runtime),
      random(toolkit.runtime.random()),
      log(toolkit.runtime.log()),
      screen(toolkit.screen),
      graphics(graphics),
      sounds(sounds),
      level(level),
      seaBottomY(seaBottomY),
      filters(filters),
      halfSizeArt(toolkit.runtime.display().isHalfSize()) {}

// Looks up by address, so a display object that was not enrolled, or has left, gives null.
SeaObject* SeaContext::objectOf(const DisplayObject& display) const {
    const auto found = objects_.find(&display);
    return found == objects_.end() ? nullptr : found->second;
}

}  // namespace romp
