#pragma once

#include <string>
#include <vector>

#include "platform/display/Group.h"
#include "platform/display/Owned.h"
#include "platform/particles/Emitter.h"
#include "platform/time/Timer.h"
#include "sheets/Sheet.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::natives {

/// One of the things that fly out of a brawl. It is hidden and still between flights.
struct FlyingItem {
    Owned<DisplayObject> obj;
    std::string id;
    /// Its size on screen, whatever the scale of the group it sits in.
    double normalSc = 1;
    Timer timer;
    double prevY = 0;
    double startTime = 0;
    bool goingDown = false;
};

/// The cartoon brawl: a cloud of dust swells over the fighters while fourteen household things are flung out of it,
/// fall back, fade and are flung again, with a whoosh now and then. The things are made once and reused.
class FightCloud {
public:
    /// Puts the things, hidden, into `home`.
    FightCloud(Runtime& runtime, const Sheet& natives, Group& home, SoundsTable& sounds);

    /// Lands them all at once, then flings each after its own wait; with `loop` each goes again whenever it lands.
    void throwAll(bool loop);
    /// Lands them all at once, with no further flight.
    void stop();
    /// Moves them into `group`, keeping their size on screen.
    void insertTo(Group& group);
    /// Flings the things and swells a cloud of dust over the target, at its own dust's place. Answers the cloud.
    Ref<Emitter> startFightCloud(Group& target, const DisplayObject& dust, bool onNatives);

    const std::vector<FlyingItem>& items() const { return items_; }

private:
    void insertItem(FlyingItem& item, Group& group);
    void throwItem(FlyingItem& item, bool loop);
    void launch(FlyingItem& item, bool loop);
    void watch(FlyingItem& item, bool loop);
    void landItem(FlyingItem& item, bool fadeOut, bool loop);

    Runtime& runtime_;
    SoundsTable& sounds_;
    std::vector<FlyingItem> items_;
    /// The clouds of this brawl, which the things fly out of from behind.
    std::vector<Ref<Emitter>> clouds_;
    double lastWhooshMs_ = -10000;
};

}  // namespace romp::natives
