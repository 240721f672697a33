#pragma once

#include "game/LevelContext.h"
#include "game/View.h"
#include "levels/treasure/door/Crew.h"
#include "levels/treasure/door/Door.h"
#include "levels/treasure/door/DoorSounds.h"
#include "levels/treasure/door/Gems.h"
#include "levels/treasure/door/NoteGame.h"
#include "levels/treasure/door/Scenery.h"
#include "levels/treasure/door/SeventhGem.h"
#include "levels/treasure/door/state.h"
#include "platform/display/Owned.h"

namespace romp::treasure {

/// The level's first part: the cave wall with its round door, the gems that open it and the crew who watch it rise.
/// Destroying it takes all of it off the level's group, with every sound, tween and timer, and leaves the group.
class DoorPart {
public:
    /// `onDoorOpen` is asked for the gold cave once the door is up or its theme has ended, perhaps twice.
    DoorPart(LevelContext& level, Callback onDoorOpen);
    ~DoorPart();

    void onWillShow() { sounds_.playAir(); }
    DoorState state() const { return state_; }

private:
    void startLevel();
    void raiseDoor();
    void shakeCave();
    void onDoorOpen();

    LevelContext& level_;
    const Callback onDoorOpen_;
    DoorState state_ = DoorState::Init;
    Owned<Group> root_;
    View view_;
    Group& backGr_;
    Group& charsGr_;
    Group& frontGr_;
    DoorSounds sounds_;
    Door door_;
    Gems gems_;
    Scenery scenery_;
    Crew crew_;
    SeventhGem seventhGem_;
    NoteGame noteGame_;
    Timer caveShake_;
};

}  // namespace romp::treasure
