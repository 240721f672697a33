#pragma once

#include "levelkits/walking/Chest.h"
#include "levels/digging/Beach.h"

namespace romp::digging {

/// The padlock on a chest.
class Padlock {
public:
    Padlock(Beach& beach, const Chest& chest);

    void rattle();
    /// The key flies to the lock, slides in and turns it. Its first child is its picture.
    void unlockWith(const Ref<Group>& key, Callback onOpen);

private:
    void slideKeyIn();
    void turnKey();

    Beach& beach_;
    Group& chest_;
    Ref<Group> group_;
    Ref<Group> pivot_;
    Ref<Group> key_;
    Callback onOpen_;
};

}  // namespace romp::digging
