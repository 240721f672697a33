#pragma once

#include "levelkits/walking/Chest.h"
#include "levels/digging/Beach.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// The padlock on a chest. It goes with its station, and what it starts on the key calls back only while it lives.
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
    Owned<Group> group_;
    Ref<Group> pivot_;
    Ref<Group> key_;
    Callback onOpen_;
    Lifetime lifetime_;
};

}  // namespace romp::digging
