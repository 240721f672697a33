#pragma once

#include "levels/digging/Beach.h"

namespace romp::digging {

/// A palm that a rope bends down towards a rock.
class TiedPalm {
public:
    TiedPalm(Beach& beach, Point foot);

    /// The rope parts and the palm springs up.
    void cutLoose();

private:
    void createPalm(const Props& props, Group& parent, Point foot);
    void createRock(const Props& props, Group& parent, Point foot);

    Ref<DisplayObject> shadow_;
    Ref<DisplayObject> rope_;
    Ref<Group> palm_;
    Ref<DisplayObject> upperEnd_;
    Ref<DisplayObject> lowerEnd_;
};

}  // namespace romp::digging
