/*
 * Builds the maze's picture: rock bands stacked upwards, with a symbol and a row of doors between
 * each band and the next. The door model decides which doors a floor has, and this code gives each
 * one an image and an unseen button. A tap reaches the owner's callback only while its door is
 * active, and activity is switched a whole floor at a time.
 */
#include "levels/cave/maze/Cavern.h"

#include <string>

#include "levels/cave/layout.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/geometry.h"

namespace romp::cave {
namespace {

constexpr double kDamping = 30;
constexpr double kSymbolBelowBandTop = 120;
constexpr double kFinishStretch = 2.2;
constexpr double kButtonWidthRatio = 1.15;
constexpr double kButtonHeightRatio = 1.2;
constexpr int kDoorDrawings = 5;
/// The camera's highest point; it comes down as far as the lowest floor needs.
constexpr double kViewTop = -2000;

}  // namespace

Cavern::Cavern(LevelContext& context, std::function<void(DoorPlace)> onDoorTap)
    : level(context),
      runtime(context.runtime),
      screen(context.toolkit.screen),
      sheet(runtime, "s_cave_elements_sprite"),
      sounds(context.toolkit.sounds),
      doors(runtime.random()),
      onDoorTap_(std::move(onDoorTap)),
      root_(context.levelGr->addGroup()),
      view_(*root_, 2),
      overlay_(root_->addGroup()) {
    view_.setParallax({{1, 1}, {1, 0.3}});
    view_.damping = kDamping;
    // One spacing more than the floors, for band 0 at the bottom: 11 * 539 = 5929. A screen 1000
    // high would give y bounds of -6929 and -2000.
    const double floorsHeight = (kFloorCount + 1) * kFloorSpacing;
    view_.setBounds({0, 0, kViewTop - (floorsHeight - screen.screenH), kViewTop});

    doorsGroup_ = front().addGroup();
    addBand(0);
    for (int row = 1; row <= doors.floorCount(); ++row)
        addFloor(row);
    setFloorActive(1, true);
}

// Floor 1 stands on band 0, and in general a floor stands one unit below the top of the band
// numbered one less: floor 3 is at the top of band 2, plus 1.
double Cavern::floorLine(int row) const {
    return bandTop(0) - kFloorSpacing * (row - 1) + 1;
}

double Cavern::bandTop(int row) const {
    return -1000 - screen.topEdge - screen.fullH / 2 - kFloorSpacing * row;
}

void Cavern::addBand(int row) {
    const auto band = doorsGroup_->addGroup({0, bandTop(row)});
    // The pieces meet at the middle and are each shifted one unit across it, so they overlap by 2
    // and leave no seam; the width below allows for that.
    const auto left = sheet.createSingleObj(band, "rock_left", {1, 0});
    left->setAnchor(1, 0);
    const auto right = sheet.createSingleObj(band, "rock_right", {-1, 0});
    right->setAnchor(0, 0);
    if (row % 2 == 1) band->xScale = -1;
    const double width = common::ws(left) + common::ws(right) - 2;
    // Multiplying keeps the sign of a mirrored band: a width of 1000 on a screen of 1198 turns a
    // scale of -1 into -1.2.
    if (width < screen.screenW + 2) band->xScale *= (screen.screenW + 2) / width;
}

void Cavern::addFloor(int row) {
    addBand(row);
    Random& random = runtime.random();
    // The top floor, 10, shows symbol 1 again.
    const std::string symbol = "symbol_" + std::to_string(row < kFloorCount ? row : 1);
    sheet.createSingleObj(doorsGroup_, symbol, {0, bandTop(row) + kSymbolBelowBandTop});

    // Floors must be added in order from 1, because a floor's looks are later found at its row
    // less one.
    std::vector<DoorLook>& looks = looks_.emplace_back();
    for (const Door& door : doors.floor(row)) {
        const DoorPlace place = door.place;
        const Point at{doorX(place), floorLine(row)};
        const auto image =
            sheet.createSingleObj(doorsGroup_, "door_" + std::to_string(random.between(1, kDoorDrawings)), at);
        // Anchored at the bottom middle, drawings of different heights all stand on the floor
        // line.
        image->setAnchor(0.5, 1);
        if (doors.isFinish(door)) image->xScale *= kFinishStretch;
        const auto button = doorsGroup_->add<Rectangle>(at.x, at.y, common::ws(image) * kButtonWidthRatio,
                                                        common::hs(image) * kButtonHeightRatio);
        button->setAnchor(0.5, 1);
        button->isVisible = false;
        button->isHitTestable = true;
        button->myName = "cave_door";
        // The handler keeps the door's place and looks it up at each tap, since the lists of looks
        // may move in memory as more are added.
        button->onTap([this, place](const TapEvent&) {
            if (!look(place).isActive) return false;
            onDoorTap_(place);
            return true;
        });
        looks.push_back({.image = image, .button = button});
    }
}

void Cavern::setFloorActive(int row, bool active) {
    // Only the flag that the tap handler reads changes here; a row that was never added makes the
    // lookup throw.
    for (DoorLook& look : looks_.at(row - 1))
        look.isActive = active;
}

void Cavern::deactivateAll() {
    for (int row = 1; row <= doors.floorCount(); ++row)
        setFloorActive(row, false);
}

}  // namespace romp::cave
