/*
 * Moves a view's children into a snapshot and back again, keeping their places and their order.
 */
#include "shell/SceneSnapshot.h"

#include "platform/Runtime.h"
#include "toolkit/Screen.h"

namespace romp {

SceneSnapshot::SceneSnapshot(Group& view, const Screen& screen, bool live) : view_(view) {
    const auto children = view.children();
    snapshot_ = view.add<Snapshot>(screen.screenW, screen.screenH);
    snapshot_->setPosition(screen.centre());
    // Cancels the shift to the centre: with the centre at 960, 540, a child at 100, 50 still shows
    // at 100, 50.
    snapshot_->group().setPosition(screen.centre() * -1);
    for (const auto& child : children)
        snapshot_->group().insert(child);
    if (live) refresh_ = view.runtime().enterFrame.connect([this] { snapshot_->invalidate(); });
}

SceneSnapshot::~SceneSnapshot() {
    if (snapshot_->isRemoved()) return;
    // Walks a copy, since each insert takes a child out of the group. Looking up the snapshot's
    // place anew each time keeps the children in order.
    for (const auto& child : std::vector(snapshot_->group().children()))
        view_.insert(view_.placeOf(*snapshot_), child);
    snapshot_->removeSelf();
}

}  // namespace romp
