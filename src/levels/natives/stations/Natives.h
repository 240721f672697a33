#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "characters/Character.h"
#include "platform/time/Timer.h"

namespace romp {
class Characters;
}

namespace romp::natives {

/// One of the natives who keep watch at the stations.
struct Native {
    Character& character;
    const std::string_view id;
    const bool hasBody;
    /// The stone's launch alarms him only while he is on the screen.
    bool canBeOutOfScreen = false;
    /// A walker who looks towards the pirates' side.
    bool isAware = false;
    Side nextWalkDir = Side::Right;
    /// The pause between two legs of his walk.
    Timer pause;

    Posture& shown() const { return character.getActive(); }
    bool isOut() const { return character.isNeutralized; }
    bool isSide() const { return character.type == CharacterType::NativeSide; }
    /// Makes the bodies of all his postures let coconuts fall through, or stop them.
    void setSensor(bool isSensor) const;
};

/// The seven natives of the slingshot stations, made hidden. Each station places and shows its own.
class Natives {
public:
    /// Each side posture stands on a shadow made by `sandShadow` in the layer; the front natives have none.
    Natives(Characters& cast, Group& layer, const std::function<Ref<DisplayObject>(Group&)>& sandShadow);

    Native& operator[](std::string_view id);
    std::deque<Native>& all() { return natives_; }

    /// A coconut has come down on his head: he counts as out, later coconuts fall through him, this one is nudged off
    /// his head, and he sees stars for a while.
    void knockOut(Native& native, DisplayObject& coconut) const;
    /// Wakes him from his sleep: no zeds and no stars any longer.
    void clearSleep(Native& native) const;

private:
    Runtime& runtime_;
    std::deque<Native> natives_;
};

}  // namespace romp::natives
