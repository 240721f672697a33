#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/display/Group.h"

namespace romp {

class CommonGraphics;
class Toolkit;

enum class InventoryChange { Add, Remove };

struct InventoryUpdate {
    InventoryChange type = InventoryChange::Add;
    /// An item's frame, or "coconut" for the next or the last of three coconuts.
    std::string_view id;
    /// When the last coconut goes: more are to be shot down, so the slingshot comes back.
    bool moreCoconuts = false;
};

/// The framed slot in the bottom right corner that shows the one item held.
class Inventory {
public:
    /// Without a group, or on a level that has no items, the slot stays unbuilt.
    Inventory(Toolkit& toolkit, const CommonGraphics& graphics, Group* inventoryGr,
              std::span<const std::string_view> items);

    /// The slot's bottom right corner, clear of a notch. The levels' own counters place themselves by it too.
    Point corner() const { return corner_; }

    void updateInventory(const InventoryUpdate& update);

private:
    Toolkit& toolkit_;
    Point corner_;
    Ref<DisplayObject> border_;
    std::map<std::string, Ref<DisplayObject>, std::less<>> items_;
    std::string shown_;
};

}  // namespace romp
