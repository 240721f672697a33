#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "sheets/SizeInfo.h"
#include "toolkit/AnyRef.h"

namespace romp {

class SheetShelf;
struct SheetData;

/// A sprite sheet: its data file and its packed picture, loaded once by whoever draws from it. Copies are cheap and
/// share both, and sprites keep the picture alive after the Sheet has gone.
///
/// Under half-size art a new sprite has half the width and a scale of 2: measure it with `ws` and `hs`, and resize it
/// with `scale`. A missing or damaged data file logs one error and gives a sheet without frames, whose every still,
/// sprite and layout is then the fallback, without a line more. The data files are read through the `SheetShelf`,
/// once a visit of a level, which also hears of every frame that a sheet lacks: in a level the first such lack ends
/// the visit, and on the shell's screens each is told once a run.
class Sheet {
public:
    /// Reads "sheets/<name>.json" of the resources, for a name such as "s_crab_sprite".
    Sheet(Runtime& runtime, std::string name);

    /// A still of the named frame, in front in `parent`. A name that the sheet lacks logs an error and gives an empty
    /// group.
    Ref<DisplayObject> createSingleObj(const GroupRef& parent, std::string_view id, Point position = {}) const;
    /// The same on the stage, for a caller that goes on to insert it elsewhere.
    Ref<DisplayObject> createSingleObj(std::string_view id) const;
    /// A maker of stills for `repeatGraphic`: `.getObject = sheet.spriteData("sky")`.
    std::function<Ref<DisplayObject>(int)> spriteData(std::string id) const;

    /// A sprite with the sequences of one group ("bird", "granny"), not yet playing. Any other key gives the sheet's
    /// default group.
    Ref<Sprite> createSprite(const GroupRef& parent, std::string_view key = {}, Point position = {}) const;
    Ref<Sprite> createSprite(std::string_view key = {}) const;

    bool hasFrame(std::string_view id) const;
    /// The frame's position counted from 1. A name that the sheet lacks is told to the shelf.
    std::optional<int> getFrameIndex(std::string_view id) const;
    /// Title sheets only. An id that the sheet lacks logs an error and gives the default layout.
    SizeInfo getSizeInfo(std::string_view id) const;

    const std::string& name() const { return name_; }
    /// The frame table of the art set in force, with the picture's path and the sequences.
    const SheetData& getSheet() const { return *data_; }
    const Ref<ImageSheet>& imgSheet() const { return imgSheet_; }

private:
    /// Its data file was missing or damaged, which has been said already.
    bool isUnreadable() const { return !imgSheet_; }
    /// A missing frame is not worth a line: this sheet is unreadable, or the visit lacks something already.
    bool isQuiet() const;
    /// `getFrameIndex`, which also answers whether a lack was logged.
    std::optional<int> findFrame(std::string_view id, bool& isTold) const;
    SheetShelf& shelf() const;

    Runtime* runtime_;
    std::string name_;
    Ref<const SheetData> data_;
    Ref<ImageSheet> imgSheet_;
};

}  // namespace romp
